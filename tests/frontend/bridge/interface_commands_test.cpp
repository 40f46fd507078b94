// The interface's draw items as the renderer's commands.

#include "frontend/bridge/interface_commands.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "tests/frontend/bridge/window_fixture.hpp"

using namespace frontend;
using frontend::bridge::append_items;
using frontend::bridge::PackageIcons;

namespace {

// Turns the stage's draw list into renderer commands and checks them by position. The expected
// indices depend on the widgets of WindowScene and their drawing order, so a widget added there
// shifts them.
class InterfaceCommandsTest : public window_test::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    // The icons come from the stage's package, so the base SetUp() has to run first.
    icons_ = std::make_unique<PackageIcons>(stage_->package().icons());
  }
  // Returns list_ itself, not a copy. The next call writes over the same list, so references taken
  // from it should not be used across calls.
  const UiDrawList& commands(glm::vec2 offset = glm::vec2(0.0f)) {
    UiCommandWriter out(list_);
    append_items(out, stage_->draw_list(), *icons_, 7, offset);
    return list_;
  }
  // A wrong index or kind records a failure and returns a default value, so the remaining checks
  // still run without reading past the list. That value is static because the returned reference
  // must outlive the call.
  template <class T>
  const T& at(std::size_t i) {
    EXPECT_LT(i, list_.size());
    const T* c = i < list_.size() ? std::get_if<T>(&list_[i]) : nullptr;
    static const T none{};
    EXPECT_NE(c, nullptr) << "command " << i << " is of another kind";
    return c ? *c : none;
  }

  std::unique_ptr<PackageIcons> icons_;
  UiDrawList list_;
};

TEST_F(InterfaceCommandsTest, BoxesTextsAndIconsInDrawingOrder) {
  commands();
  // The bar, the button and its title, the unnamed strip, the coin and the text it carries.
  ASSERT_EQ(list_.size(), 6u);
  EXPECT_EQ(at<Panel>(0).rect.size, glm::vec2(750, 120));
  EXPECT_NEAR(at<Panel>(0).fill.x, 0x3b / 255.0f, 1e-4f);
  EXPECT_EQ(at<Panel>(1).rect.position, glm::vec2(275, 1300));
  EXPECT_FLOAT_EQ(at<Panel>(1).radius, 20);
  EXPECT_EQ(at<TextRun>(2).text, "Enter");
  EXPECT_EQ(at<TextRun>(2).align, Align::centre);
  EXPECT_NEAR(at<Panel>(3).fill.w, 0x40 / 255.0f, 1e-4f);

  const ImageQuad& coin = at<ImageQuad>(4);
  // The texture number handed to append_items() must come through unchanged.
  EXPECT_EQ(coin.texture, 7u);
  EXPECT_EQ(coin.rect.position, glm::vec2(20, 20));
  EXPECT_EQ(coin.uv, icons_->find(stage_->package().icon("coin"))->uv);
  const TextRun& dollar = at<TextRun>(5);
  EXPECT_EQ(dollar.text, "$");
  // The text is placed relative to its icon, 80 wide at x = 20: it starts at 20 + 24 = 44 and has
  // the size 54.4.
  EXPECT_NEAR(dollar.box.position.x, 20 + 0.3f * 80, 1e-3f);
  EXPECT_NEAR(dollar.size, 0.68f * 80, 1e-3f);
}

TEST_F(InterfaceCommandsTest, AlphaFadesEveryPartAndAnOffsetMovesThem) {
  stage_->main_view().child("进入按钮")->set_alpha(0.5f);
  commands({10, -20});
  EXPECT_FLOAT_EQ(at<Panel>(1).fill.w, 0.5f);
  EXPECT_FLOAT_EQ(at<TextRun>(2).colour.w, 0.5f);
  // The offset is added to the place on the design: (275, 1300) becomes (285, 1280), and the coin
  // moves from (20, 20) to (30, 0).
  EXPECT_EQ(at<Panel>(1).rect.position, glm::vec2(285, 1280));
  EXPECT_EQ(at<ImageQuad>(4).rect.position, glm::vec2(30, 0));
}

TEST_F(InterfaceCommandsTest, ASteadyScreenReusesItsCommandsAndTexts) {
  // Longer than a string keeps in itself.
  stage_->main_view()
      .child("进入按钮")
      ->as<platform::ui::Button>()
      ->set_title("Tap here to enter the chocolate factory");
  commands();
  // Equal addresses after the second call show that neither the list nor the title was allocated
  // again. The long title matters, since a short one would sit inside the string object and prove
  // nothing about its buffer.
  const UiCommand* storage = list_.data();
  const char* title = at<TextRun>(2).text.data();
  commands();
  EXPECT_EQ(list_.data(), storage);
  EXPECT_EQ(at<TextRun>(2).text.data(), title);
  // A shorter screen drops the rest.
  stage_->main_view().child("金币")->set_visible(false);
  commands();
  // Hiding the coin removes its image and the text it carries, so six commands become four.
  EXPECT_EQ(list_.size(), 4u);
}

}  // namespace
