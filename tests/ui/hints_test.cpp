// The first-time hints for what the tutorial leaves out: each shows once, in the reward pop-up,
// when its thing is first on the screen after the tutorial; that it was seen is kept beside the
// record; none covers the tutorial or a reveal the camera shows.

#include "data/production_table.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

class Hints : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    first_time_hints_ = true;
  }
  std::string title() { return view().find("奖励标题")->text(); }
};

TEST_F(Hints, EachShowsOnceOnFirstSightAndIsKeptBesideTheRecord) {
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(1.1);
  // The task button, the side buttons and the map's unlock spots are in sight from the start:
  // their hints come one at a time, each after the one before is closed.
  for (const char* hint : {"Tasks", "Boosts", "Unlock spots"}) {
    SCOPED_TRACE(hint);
    ASSERT_EQ(page("奖励"), 1);
    EXPECT_EQ(title(), hint);
    ASSERT_TRUE(click("奖励确定按钮"));
    run(1.1);
  }
  run(3);
  EXPECT_EQ(page("奖励"), 0) << "no area can rise yet: its hint waits";
  for (const char* key : {"hint.tasks", "hint.boosts", "hint.unlock_spots"})
    EXPECT_EQ(engine().preferences().get(key), "seen") << key;
  EXPECT_FALSE(engine().preferences().get("hint.area_upgrade"));

  // A restart keeps what was seen.
  for (std::string_view key : UI_Game::first_time_hint_keys())
    if (auto value = engine().preferences().get(key)) kept_preferences_[std::string(key)] = *value;
  engine_->shutdown();
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(3);
  EXPECT_EQ(page("奖励"), 0);
}

TEST_F(Hints, NoneCoversTheTutorial) {
  start();
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(3);
  EXPECT_EQ(page("奖励"), 0);
  EXPECT_FALSE(engine().preferences().get("hint.tasks"));
}

// A panel over the HUD hides the task button and the side buttons: their hints wait for it to
// close.
TEST_F(Hints, TheHudsHintsWaitForAPanelOverTheHud) {
  kept_preferences_["hint.unlock_spots"] = "seen";
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  ASSERT_TRUE(click("点击进入游戏按钮"));
  screen().点击类型("种植区");
  run(3);
  EXPECT_EQ(page("奖励"), 0);
  EXPECT_FALSE(engine().preferences().get("hint.tasks"));
  ASSERT_TRUE(click("科技面板关闭按钮"));
  run(1.1);
  ASSERT_EQ(page("奖励"), 1);
  EXPECT_EQ(title(), "Tasks");
}

// The area upgrade's hint waits for the reveal of the plot it opened and its pop-up.
TEST_F(Hints, NoneCoversARevealTheCameraShows) {
  for (const char* key : {"hint.tasks", "hint.boosts", "hint.unlock_spots"})
    kept_preferences_[key] = "seen";
  start([](PlayerData& r) {
    r.新手引导已完成 = true;
    for (data::Tech t : data::techs_of(data::Tech::种植区)) r.科技数据.find(t)->等级 = 100;
  });
  ASSERT_TRUE(click("点击进入游戏按钮"));
  screen().点击类型("种植区");
  run(1.1);
  ASSERT_EQ(page("奖励"), 1) << "the upgrade is in sight";
  EXPECT_EQ(title(), "Area upgrade");
  ASSERT_TRUE(click("奖励确定按钮"));
  ASSERT_TRUE(click("区域升级按钮"));
  run(2.9);
  EXPECT_EQ(page("奖励"), 0) << "the camera shows the new plot";
  run(0.3);
  EXPECT_EQ(title(), "New plot!");
}

}  // namespace
}  // namespace screen_test
