// The texts the game writes as it plays (the time away, the doubling's wait, a technology's
// values and what its level adds, the cap box, the stars' bonus and the next star), set in the
// boxes of the shipped package with the font the window draws them in: each fits its box, and
// no line parts a number from its unit or a value from the arrow to the next.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.hpp"
#include "frontend/font.hpp"
#include "frontend/text_layout.hpp"
#include "frontend/utf8.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/draw_list.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"
#include "player/ready_time.hpp"
#include "player/technology_offers.hpp"
#include "ui/ui_game.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
namespace ui = platform::ui;

namespace {

class ComposedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    app::Options o;
    o.assets = COCOA_ASSETS;
    o.data_dir = dir_.path();
    o.log_level = platform::engine::LogLevel::off;
    session_ = std::make_unique<app::Session>(o);
    ASSERT_TRUE(session_->start());
    step(1);
  }
  void TearDown() override {
    if (session_) session_->finish();
    session_.reset();
  }

  void step(double seconds) {
    for (int i = 0; i < int(seconds * 30 + 0.5); ++i) session_->step(1.0f / 30);
  }
  ui::Stage& stage() { return *session_->engine().service<ui::Stage>(); }
  UI_Game& screen() { return *UI_Game::Ptr(); }

  static frontend::Font& font() {
    static frontend::Font font(frontend::FontFiles::system_default());
    return font;
  }

  // The lines the component's text is set in, as the window draws it.
  struct Set {
    std::vector<std::string> lines;
    bool fits = true;
  };
  Set set(const ui::Component& c) {
    Set out;
    for (const ui::DrawItem& item : ui::make_draw_list(c, stage().package().icons())) {
      if (item.source != &c || item.text.empty()) continue;
      const frontend::TextStyle style{item.font_size, item.bold, item.wrap ? item.text_rect.w : 0};
      const frontend::TextBlock block = frontend::set_text(font(), item.text, style);
      // Where each set glyph starts in the text (the glyphs are its code points, newlines left
      // out), so that a line is cut from the text as it is.
      std::vector<std::size_t> starts;
      for (std::size_t at = 0; at < item.text.size();) {
        const std::size_t start = at;
        const char32_t c = frontend::next_code_point(item.text, at);
        if (c != U'\n' && c != U'\r') starts.push_back(start);
      }
      starts.push_back(item.text.size());
      for (const frontend::TextLine& line : block.lines) {
        const std::size_t from = starts[line.first], to = starts[line.first + line.count];
        out.lines.emplace_back(item.text.substr(from, to - from));
      }
      out.fits = block.size.x <= item.text_rect.w + 1 &&
                 (!item.wrap || block.size.y <= item.text_rect.h + 1);
    }
    return out;
  }

  // Every shown text under the named components, checked.
  void expect_whole(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const ui::Component* c = stage().main_view().child(name);
      ASSERT_TRUE(c) << name;
      ASSERT_TRUE(c->shown()) << name << " is not on the screen";
      expect_whole(*c);
    }
  }
  void expect_whole(const ui::Component& c) {
    const Set s = set(c);
    std::string all;
    for (const auto& line : s.lines) all += "[" + line + "]";
    EXPECT_TRUE(s.fits) << c.name() << " overflows: " << all;
    EXPECT_FALSE(breaks_inside_a_phrase(c.text())) << c.name() << ": \"" << c.text() << "\"";
    for (std::size_t i = 1; i < s.lines.size(); ++i)
      EXPECT_FALSE(parts_a_phrase(s.lines[i - 1], s.lines[i])) << c.name() << ": " << all;
    for (int i = 0; i < c.child_count(); ++i)
      if (c.child_at(i)->shown()) expect_whole(*c.child_at(i));
  }

  // A plain space (where a line may end) between a number and its unit, or beside an arrow:
  // at another width the two would part.
  static bool breaks_inside_a_phrase(const std::string& text) {
    if (text.find(" →") != std::string::npos || text.find("→ ") != std::string::npos) return true;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
      if (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) continue;
      for (const char* unit : {"h", "min", "d", "s"}) {
        const std::size_t end = at + 1 + std::string_view(unit).size();
        if (text.compare(at + 1, std::string_view(unit).size(), unit) == 0 &&
            (end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]))))
          return true;
      }
    }
    return false;
  }

  // A line that ends in a number whose unit starts the next, or an arrow on either side.
  static bool parts_a_phrase(std::string before, const std::string& after) {
    while (!before.empty() && before.back() == ' ') before.pop_back();
    if (before.ends_with("→") || after.starts_with("→")) return true;
    if (before.empty() || !std::isdigit(static_cast<unsigned char>(before.back()))) return false;
    for (const char* unit : {"h", "min", "d", "s", "%", "k", "m"})
      if (after == unit || after.starts_with(std::string(unit) + " ") ||
          after.starts_with(std::string(unit) + ".") || after.starts_with(std::string(unit) + ","))
        return true;
    return false;
  }

  test::TestFolder dir_{"cocoa-composed-texts", test::FolderStart::absent};
  std::unique_ptr<app::Session> session_;
};

TEST_F(ComposedTexts, TheOfflinePanelAfterALongAbsenceWithTheDoublingResting) {
  PlayerData& record = GameGlobal::当前角色();
  record.新手引导已完成 = true;
  record.离线时长 = 2 * 24 * 60 + 3 * 60 + 17;
  record.离线时长已计算 = true;
  player::ReadyTime("offline.doubler_ready_at")
      .rest(session_->engine().preferences(), session_->engine().utc_now(), 7 * 3600 + 59 * 60);
  ASSERT_TRUE(stage().click("点击进入游戏按钮"));
  step(1.5);
  expect_whole({"离线收益说明", "离线收益按钮"});
}

TEST_F(ComposedTexts, TheTechnologyPanelAtHighLevelsAndAtItsCaps) {
  PlayerData& record = GameGlobal::当前角色();
  record.新手引导已完成 = true;
  record.金币(1e9);
  record.当前星级 = 3;
  for (const char* area : {"种植区", "生产区", "管理区"}) record.科技数据.find(area)->等级 = 9;
  // Every management technology at its cap for area level 9 but the sale price, a level below.
  for (data::Tech t : data::techs_of(data::Tech::管理区)) {
    record.科技数据.find(t)->等级 = player::cap_at(t, 9) - (t == data::Tech::商品售价);
    record.科技数据.find(t)->解锁状态 = true;
  }
  ASSERT_TRUE(stage().click("点击进入游戏按钮"));
  step(0.5);
  screen().点击类型("管理区");
  step(0.2);
  expect_whole({"管理区列表", "科技收益文本", "科技下一级描述"});
  // At the cap: the box that says which area level lifts it.
  ASSERT_TRUE(stage().click("卡车移动速度"));
  step(0.2);
  expect_whole({"科技满级图"});
  screen().升星();
  expect_whole({"星级加成文本"});
  ASSERT_TRUE(stage().click("科技面板关闭按钮"));
  ASSERT_TRUE(stage().click("设置按钮"));
  step(0.2);
  expect_whole({"下一颗星文本"});
}

}  // namespace
