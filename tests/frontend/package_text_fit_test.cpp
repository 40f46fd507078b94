// Every text of the shipped interface, in the words of the shipped strings file, fits the box it
// is drawn in, measured with the font the window draws it in: no title wider than its button,
// no wrapped text taller than its field. And the floating message never covers a panel's title
// or close button.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/font.hpp"
#include "frontend/text_layout.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/transition.hpp"

namespace {

namespace ui = platform::ui;

class PackageTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::engine::Log log;
    log.set_stderr_level(platform::engine::LogLevel::off);
    platform::engine::ResourceStore store(COCOA_ASSETS, log);
    ui::Problems problems;
    auto strings = ui::Strings::parse(*store.load_text("Data/语言_英文"), "strings", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    auto load = ui::load_package(store, "UI/package", &strings);
    ASSERT_TRUE(load.ok()) << load.problems.front().text();
    stage_ = std::make_unique<ui::Stage>(std::move(load.package), std::move(strings));
  }

  // The component with everything above it shown: its own flags and the controller pages its
  // gears and its ancestors' ask for.
  static void show(ui::Component& c) {
    for (ui::Component* at = &c; at; at = at->parent()) {
      at->set_visible(true);
      for (const ui::Gear& gear : at->gears())
        if (!gear.passes() && !gear.pages.empty())
          gear.controller->set_selected(gear.pages.front());
    }
  }

  // Every component of the main view, depth first.
  static void each(ui::Component& c, const std::function<void(ui::Component&)>& f) {
    f(c);
    for (int i = 0; i < c.child_count(); ++i) each(*c.child_at(i), f);
  }

  // What the component itself draws, where every gear above it passes.
  ui::DrawItem item_of(ui::Component& c) {
    show(c);
    for (const ui::DrawItem& item : ui::make_draw_list(c, stage_->package().icons()))
      if (item.source == &c) return item;
    return {};
  }

  static std::string path_of(const ui::Component& c) {
    std::string path;
    for (const ui::Component* at = &c; at; at = at->parent())
      path = "/" + (at->name().empty() ? std::string("(unnamed)") : at->name()) + path;
    return path;
  }

  static frontend::Font& font() {
    static frontend::Font font(frontend::FontFiles::system_default());
    return font;
  }

  std::unique_ptr<ui::Stage> stage_;
};

TEST_F(PackageTexts, EveryTextFitsItsBox) {
  // A pixel of slack for the rounding of glyph advances.
  constexpr float kSlack = 1;
  std::vector<std::string> overflows;
  each(stage_->main_view(), [&](ui::Component& c) {
    const ui::DrawItem item = item_of(c);
    if (item.text.empty()) return;
    frontend::TextStyle style{item.font_size, item.bold, item.wrap ? item.text_rect.w : 0.0f};
    const glm::vec2 size = frontend::measure_text(font(), item.text, style);
    if (size.x > item.text_rect.w + kSlack || (item.wrap && size.y > item.text_rect.h + kSlack))
      overflows.push_back(path_of(c) + ": \"" + std::string(item.text) + "\" needs " +
                          std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) +
                          ", has " + std::to_string(int(item.text_rect.w)) + " x " +
                          std::to_string(int(item.text_rect.h)));
  });
  std::string all;
  for (const auto& line : overflows) all += line + "\n";
  EXPECT_TRUE(overflows.empty()) << all;
}

TEST_F(PackageTexts, TheFloatingMessageCoversNoTitleAndNoCloseButton) {
  ui::Component& view = stage_->main_view();
  ui::Component* message = view.child("文字动效文本");
  ASSERT_TRUE(message);
  // Everywhere its transition takes it.
  ui::Transition& rise = *view.transition("文字动效");
  std::vector<ui::Rect> places;
  for (float t = 0; t <= rise.duration() + 0.05f; t += 0.05f) {
    rise.play();
    stage_->advance(t);
    places.push_back(message->absolute_rect());
  }
  auto overlaps = [](const ui::Rect& a, const ui::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  each(view, [&](ui::Component& c) {
    const bool close = c.name().ends_with("关闭按钮");
    const bool title =
        c.name().ends_with("标题") || c.name().ends_with("标签") || c.look().font_size >= 40;
    if (!close && !title) return;
    show(c);
    for (const ui::Rect& at : places)
      EXPECT_FALSE(overlaps(at, c.absolute_rect())) << path_of(c) << " is under the message";
  });
}

}  // namespace
