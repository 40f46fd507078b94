// Every text of the shipped interface, in the words of each language, fits the box it is drawn
// in, measured with the font the window draws it in: no title wider than its button, no wrapped
// text taller than its field; the texts the screen writes from the tables too. Every character
// of every text is drawn by the desktop's fonts and by the page's. The floating message never
// covers a panel's title or close button. And on the phones the game is made for, held
// upright, everything reads and takes a thumb: text sizes, its contrast with what is behind it,
// tap targets and their room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "frontend/font.hpp"
#include "frontend/text_layout.hpp"
#include "frontend/utf8.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/stage.hpp"
#include "platform/ui/text_field.hpp"
#include "platform/ui/transition.hpp"
#include "world/languages.hpp"

namespace {

namespace ui = platform::ui;

class PackageTexts : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    log.set_stderr_level(platform::engine::LogLevel::off);
    store_ = std::make_unique<platform::engine::ResourceStore>(COCOA_ASSETS, log);
    english_ = read(world::english());
    const world::Language* language = world::find_language(GetParam());
    ASSERT_TRUE(language);
    ui::Strings strings = read(*language);
    strings.fill_from(english_);
    auto load = ui::load_package(*store_, "UI/package", &english_);
    ASSERT_TRUE(load.ok()) << load.problems.front().text();
    stage_ = std::make_unique<ui::Stage>(std::move(load.package), std::move(strings));
    ConfigParser::LoadAll(*store_, log);
  }

  void TearDown() override { ConfigParser::reset(); }

  ui::Strings read(const world::Language& language) {
    ui::Problems problems;
    auto text = store_->load_text(language.strings_file);
    EXPECT_TRUE(text) << language.strings_file;
    auto strings = ui::Strings::parse(text.value_or(""), language.strings_file, problems);
    EXPECT_TRUE(problems.empty()) << problems.front().text();
    return strings;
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

  // What does not fit, as a line naming the component; "" when it fits. A pixel of slack for
  // the rounding of glyph advances.
  std::string overflow(ui::Component& c) {
    constexpr float kSlack = 1;
    const ui::DrawItem item = item_of(c);
    if (item.text.empty()) return {};
    frontend::TextStyle style{item.font_size, item.bold, item.wrap ? item.text_rect.w : 0.0f};
    const glm::vec2 size = frontend::measure_text(font(), item.text, style);
    if (size.x <= item.text_rect.w + kSlack && (!item.wrap || size.y <= item.text_rect.h + kSlack))
      return {};
    return path_of(c) + ": \"" + std::string(item.text) + "\" needs " +
           std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) + ", has " +
           std::to_string(int(item.text_rect.w)) + " x " + std::to_string(int(item.text_rect.h));
  }

  std::vector<ui::Component*> named(std::string_view name) {
    std::vector<ui::Component*> found;
    each(stage_->main_view(), [&](ui::Component& c) {
      if (c.name() == name) found.push_back(&c);
    });
    EXPECT_FALSE(found.empty()) << name;
    return found;
  }

  // A table's English as the screen shows it.
  std::string shown(std::string_view english) const {
    return stage_->strings().translate(english).value_or(std::string(english));
  }

  platform::engine::Log log;
  std::unique_ptr<platform::engine::ResourceStore> store_;
  ui::Strings english_;
  std::unique_ptr<ui::Stage> stage_;
};

// The phones the screens are laid out for, in CSS pixels, upright: the design area is fitted
// into each, so a design pixel is `scale` of theirs.
struct Phone {
  int width, height;
  float scale() const { return std::min(width / 750.0f, height / 1624.0f); }
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr Phone kPhones[] = {{360, 640}, {360, 800}, {412, 915}};
// The smallest of them decides every size below.
float smallest_scale() {
  float scale = 1;
  for (const Phone& phone : kPhones) scale = std::min(scale, phone.scale());
  return scale;
}
std::string smallest_phone() {
  const Phone* smallest = &kPhones[0];
  for (const Phone& phone : kPhones)
    if (phone.scale() < smallest->scale()) smallest = &phone;
  return smallest->name();
}

constexpr float kTextPx = 12, kMoneyPx = 14, kTargetPx = 44, kContrast = 4.5f;
// The texts that hold money and prices, which the player reads at a glance.
const std::set<std::string, std::less<>> kMoneyTexts = {
    "金币文本", "num", "解锁金币", "离线收益金币", "投资界面文本", "任务界面奖励文本"};

// WCAG's relative luminance and contrast ratio.
float luminance(float r, float g, float b) {
  auto linear = [](float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}
struct Rgb {
  float r, g, b;
};
Rgb over(Rgb below, ui::Colour c) {
  const float a = c.a / 255.0f;
  return {below.r * (1 - a) + c.r / 255.0f * a, below.g * (1 - a) + c.g / 255.0f * a,
          below.b * (1 - a) + c.b / 255.0f * a};
}
float contrast(Rgb a, Rgb b) {
  const float la = luminance(a.r, a.g, a.b), lb = luminance(b.r, b.g, b.b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST_P(PackageTexts, EveryTextIsLargeEnoughToReadOnThePhones) {
  const float scale = smallest_scale();
  std::vector<std::string> small;
  each(stage_->main_view(), [&](ui::Component& c) {
    const bool holds_text = c.kind() == ui::Kind::text || !item_of(c).text.empty();
    if (!holds_text) return;  // a button with an icon alone
    const float needed = kMoneyTexts.contains(c.name()) ? kMoneyPx : kTextPx;
    const float px = c.look().font_size * scale;
    if (px + 0.01f < needed)
      small.push_back(path_of(c) + ": " + std::to_string(c.look().font_size).substr(0, 4) +
                      " design px is " + std::to_string(px).substr(0, 4) + " px at " +
                      smallest_phone() + ", needs " + std::to_string(int(needed)));
  });
  EXPECT_TRUE(small.empty()) << joined(small);
}

TEST_P(PackageTexts, EveryTextStandsOutFromWhatIsBehindIt) {
  // What lies behind a text is the items drawn before it under its middle; the map beneath the
  // interface may be of any colour, so both black and white are tried under them. A muted
  // component (a button whose price is short) is read in its muted colours too.
  std::vector<std::string> faint;
  auto check = [&](bool muted) {
    each(stage_->main_view(), [&](ui::Component& c) {
      if (c.kind() != ui::Kind::text && c.kind() != ui::Kind::button) return;
      show(c);
      // A text the game writes is empty in the package: a digit stands in for it.
      if (auto* text = c.as<ui::TextField>(); text && text->text().empty()) text->set_text("0");
      const std::vector<ui::DrawItem> items = stage_->draw_list();
      const auto own = std::find_if(items.begin(), items.end(),
                                    [&](const ui::DrawItem& i) { return i.source == &c; });
      if (own == items.end() || own->text.empty() || !own->text_colour.visible()) return;
      const ui::Vec2 middle{own->text_rect.x + own->text_rect.w / 2,
                            own->text_rect.y + own->text_rect.h / 2};
      float worst = 1e9f;
      for (Rgb scene : {Rgb{0, 0, 0}, Rgb{1, 1, 1}}) {
        Rgb behind = scene;
        for (auto i = items.begin(); i != std::next(own); ++i)
          if (i->fill.visible() && i->rect.contains(middle)) behind = over(behind, i->fill);
        worst = std::min(worst, contrast(over(behind, own->text_colour), behind));
      }
      if (worst < kContrast)
        faint.push_back(path_of(c) + (muted ? " (muted)" : "") + ": \"" + std::string(own->text) +
                        "\" has a contrast of " + std::to_string(worst).substr(0, 4) + ":1");
    });
  };
  check(false);
  each(stage_->main_view(), [](ui::Component& c) { c.set_muted(true); });
  check(true);
  EXPECT_TRUE(faint.empty()) << joined(faint);
}

TEST_P(PackageTexts, EveryButtonTakesAThumbOnThePhones) {
  const float scale = smallest_scale();
  std::vector<std::string> small;
  each(stage_->main_view(), [&](ui::Component& c) {
    if (c.kind() != ui::Kind::button || !c.touchable()) return;
    show(c);
    const ui::Rect r = c.absolute_rect();
    if (std::min(r.w, r.h) * scale + 0.01f < kTargetPx)
      small.push_back(path_of(c) + ": " + std::to_string(int(r.w * scale)) + " x " +
                      std::to_string(int(r.h * scale)) + " px at " + smallest_phone() + ", needs " +
                      std::to_string(int(kTargetPx)) + " x " + std::to_string(int(kTargetPx)));
  });
  EXPECT_TRUE(small.empty()) << joined(small);
}

TEST_P(PackageTexts, EveryListHoldsItsRowsWithinItsBox) {
  // A row added to a list (a setting, a technology) must not spill over what lies below it.
  std::vector<std::string> spilled;
  each(stage_->main_view(), [&](ui::Component& c) {
    if (c.kind() != ui::Kind::list) return;
    for (int i = 0; i < c.child_count(); ++i) {
      const ui::Component& row = *c.child_at(i);
      if (row.rect().y + row.rect().h > c.rect().h + 0.5f ||
          row.rect().x + row.rect().w > c.rect().w + 0.5f)
        spilled.push_back(path_of(row) + " ends past its list's box");
    }
  });
  EXPECT_TRUE(spilled.empty()) << joined(spilled);
}

TEST_P(PackageTexts, NoTwoButtonsThatCanBePressedShareAPlace) {
  // On every page of the screen, and of the tutorial over the HUD: two buttons that a finger
  // reaches (each answers a tap at its middle) never overlap. A button under a panel's cover
  // cannot be reached, and is no neighbour of the panel's buttons.
  ui::Component& view = stage_->main_view();
  ui::Controller& pages = *view.controller("c2");
  ui::Controller& tutorial = *view.controller("引导");
  ui::Controller& steps = *view.child("n520")->controller("c1");
  ui::Controller& lists = *view.controller("c4");
  auto reached = [&](ui::Component& c) {
    const ui::Rect r = c.absolute_rect();
    stage_->set_pointer({r.x + r.w / 2, r.y + r.h / 2});
    for (ui::Component* at = stage_->touch_target(); at; at = at->parent())
      if (at == &c) return true;
    return false;
  };
  std::set<std::string> overlaps;
  auto check = [&](const std::string& state) {
    std::vector<ui::Component*> buttons;
    each(view, [&](ui::Component& c) {
      if (c.kind() == ui::Kind::button && c.touchable() && !c.name().empty() && c.shown() &&
          reached(c))
        buttons.push_back(&c);
    });
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const ui::Rect a = buttons[i]->absolute_rect(), b = buttons[j]->absolute_rect();
        if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
          overlaps.insert(state + ": " + path_of(*buttons[i]) + " and " + path_of(*buttons[j]));
      }
  };
  for (int page = 0; page < pages.page_count(); ++page) {
    pages.set_selected(page);
    for (int list = 0; list < (page == 5 ? lists.page_count() : 1); ++list) {
      lists.set_selected(page == 5 ? list : 0);
      check("c2 page " + std::to_string(page) + ", c4 page " + std::to_string(list));
    }
  }
  pages.set_selected(1);
  tutorial.set_selected(1);
  for (int step = 0; step < steps.page_count(); ++step) {
    steps.set_selected(step);
    check("tutorial page " + std::to_string(step));
  }
  stage_->clear_pointer();
  EXPECT_TRUE(overlaps.empty()) << joined({overlaps.begin(), overlaps.end()});
}

TEST_P(PackageTexts, EveryTextFitsItsBox) {
  std::vector<std::string> overflows;
  each(stage_->main_view(), [&](ui::Component& c) {
    if (auto line = overflow(c); !line.empty()) overflows.push_back(line);
  });
  std::string all;
  for (const auto& line : overflows) all += line + "\n";
  EXPECT_TRUE(overflows.empty()) << all;
}

// The texts the screen writes there itself: the tasks' names and descriptions, the next level's
// description, the longest of the messages.
TEST_P(PackageTexts, TheTextsTheScreenWritesFitTheirFields) {
  std::vector<std::string> overflows;
  auto check = [&](std::string_view field, const std::string& text) {
    for (ui::Component* c : named(field)) {
      c->set_text(text);
      if (auto line = overflow(*c); !line.empty()) overflows.push_back(line);
    }
  };
  const auto& words = stage_->strings();
  for (const 任务定义& task : 任务配置表::任务列表()) {
    check("任务文本", shown(task.name));
    check("n4", shown(task.areaTitle));
    check("n5", shown(task.description));
  }
  for (const 生产定义& row : 生产配置表::rows()) {
    check("科技描述", shown(row.描述));
    check("科技下一级描述",
          fmt::format(fmt::runtime(*words.find("tech.next")), fmt::arg("next", shown(row.描述))));
  }
  for (const char* id : {"message.short_of_money", "message.boost", "message.code_copied"})
    check("文字动效文本", *words.find(id));
  // The long game's texts at their longest: a manager's level and effect, the season's numbers
  // after many seasons, the goal after the last task.
  const auto say = [&](const char* id, auto&&... fields) {
    return fmt::format(fmt::runtime(*words.find(id)), fields...);
  };
  const std::string away = say("time.hours", fmt::arg("hours", 23), fmt::arg("minutes", 45));
  const std::string sales = say("staff.sales.next", fmt::arg("now", 12.5), fmt::arg("next", 13));
  for (const char* name : {"staff.farm.name", "staff.factory.name", "staff.office.name"}) {
    check("文字动效文本", say("staff.raised", fmt::arg("name", *words.find(name)),
                              fmt::arg("level", 25), fmt::arg("effect", sales)));
    check("文字动效文本", say("staff.collected", fmt::arg("name", *words.find(name)),
                              fmt::arg("amount", "999.99m+")));
  }
  check("效果", sales);
  check("效果", say("staff.away.next", fmt::arg("now", away), fmt::arg("next", away),
                    fmt::arg("pay", 95), fmt::arg("pay_next", 100)));
  check("文字动效文本",
        say("staff.raised", fmt::arg("name", *words.find("staff.office.name")),
            fmt::arg("level", 25),
            fmt::arg("effect", say("staff.away", fmt::arg("now", away), fmt::arg("pay", 100)))));
  check("等级", *words.find("staff.not_hired"));
  check("赛季名望文本", say("season.fame", fmt::arg("now", 9999), fmt::arg("next", 9999)));
  check("赛季加成文本", say("season.bonus", fmt::arg("now", 9999), fmt::arg("next", 9999)));
  check("赛季说明", *words.find("season.ready"));
  check("赛季说明", say("season.locked", fmt::arg("stars", 5)));
  check("开始新赛季按钮", say("season.start", fmt::arg("season", 999)));
  check("赛季按钮", say("season.hud", fmt::arg("bonus", 999)));
  check("开始赛季文本", say("season.start_screen", fmt::arg("season", 999), fmt::arg("fame", 9999),
                            fmt::arg("bonus", 9999)));
  // The goal goes on the button of a task not done.
  ui::Component* goal = stage_->main_view().child("任务未完成")->child("任务文本");
  for (const std::string& text :
       {say("season.goal.ready", fmt::arg("season", 999), fmt::arg("fame", 9999)),
        say("season.goal.locked", fmt::arg("stars", 5), fmt::arg("season", 999))}) {
    goal->set_text(text);
    if (auto line = overflow(*goal); !line.empty()) overflows.push_back(line);
  }
  for (const world::Language& language : world::languages())
    check("语言按钮", fmt::format(fmt::runtime(*words.find("settings.language")),
                                  fmt::arg("language", language.name)));
  std::string all;
  for (const auto& line : overflows) all += line + "\n";
  EXPECT_TRUE(overflows.empty()) << all;
}

TEST_P(PackageTexts, EveryCharacterIsInTheDesktopsFontsAndThePages) {
  frontend::FontFiles files{COCOA_WEB_FONT, COCOA_WEB_BOLD_FONT, {}};
  files.fallbacks.emplace_back(COCOA_WEB_CJK_FONT);  // NOLINT: the page's one fallback
  frontend::Font page(files);
  std::vector<std::string> texts;
  each(stage_->main_view(), [&](ui::Component& c) {
    if (const ui::DrawItem item = item_of(c); !item.text.empty()) texts.emplace_back(item.text);
  });
  for (const auto& [id, text] : stage_->strings().texts()) texts.push_back(text);
  for (const auto& [source, text] : stage_->strings().phrases()) texts.push_back(text);
  std::string lacking;
  for (const std::string& text : texts)
    for (std::size_t at = 0; at < text.size();) {
      const char32_t c = frontend::next_code_point(text, at);
      if (c == U'\n' || c == U' ') continue;
      for (bool bold : {false, true}) {
        if (!font().has_glyph(c, bold)) lacking += "desktop: " + text + "\n";
        if (!page.has_glyph(c, bold)) lacking += "page: " + text + "\n";
      }
    }
  EXPECT_TRUE(lacking.empty()) << lacking;
}

TEST_P(PackageTexts, TheFloatingMessageCoversNoTitleAndNoCloseButton) {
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

std::vector<std::string_view> language_codes() {
  std::vector<std::string_view> codes;
  for (const world::Language& l : world::languages()) codes.push_back(l.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PackageTexts, ::testing::ValuesIn(language_codes()),
                         [](const auto& info) {
                           std::string name(info.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
