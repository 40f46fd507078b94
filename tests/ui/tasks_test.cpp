// The current task on the HUD and the task panel: its texts, the claim and the go button.

#include <algorithm>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "platform/engine/resources.hpp"
#include "player/season.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

class Tasks : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    platform::engine::Log log;
    log.set_stderr_level(platform::engine::LogLevel::off);
    platform::engine::ResourceStore store(assets_dir(), log);
    ConfigParser::LoadAll(store, log);
    for (const 任务定义& t : 任务配置表::任务列表()) offered_.push_back(t.id);
  }
  // A returning player whose first `rewarded` tasks, in the order they are offered, are paid.
  void start_rewarded(std::size_t rewarded, double money = 0) {
    start([&](PlayerData& r) {
      r.金币(money);
      r.已领取奖励任务ID.assign(offered_.begin(), offered_.begin() + rewarded);
    });
    ASSERT_TRUE(click("点击进入游戏按钮"));
  }
  Technological& tech(std::string_view name) { return *record().科技数据.find(name); }
  // The task offered at this place of the list.
  任务定义& task(std::size_t place) { return 任务配置表::任务列表().at(place); }

  std::vector<std::int32_t> offered_;  // the task ids in the order they are offered
  void upgrade_target() {
    ASSERT_TRUE(click("任务未完成"));
    ASSERT_TRUE(click("未完成"));
    ASSERT_TRUE(click("科技升级按钮"));
    ASSERT_TRUE(click("科技面板关闭按钮"));
  }
};

TEST_F(Tasks, HudShowsTheFirstUnpaidTaskAndThePanelItsDetails) {
  start_rewarded(0, 1e6);
  EXPECT_TRUE(shown("任务未完成"));
  EXPECT_FALSE(shown("任务完成"));
  EXPECT_EQ(find("任务未完成")->child("任务文本")->text(), task(0).name);
  ASSERT_TRUE(click("任务未完成"));
  EXPECT_EQ(page("c2"), 3);
  EXPECT_EQ(screen().tasks.任务界面区域文本->text(), task(0).areaTitle);
  EXPECT_EQ(screen().tasks.任务界面描述文本->text(), task(0).description);
  EXPECT_EQ(screen().tasks.任务界面奖励文本->text(), GameGlobal::金币文本(task(0).reward));
  EXPECT_EQ(screen().tasks.任务界面进度条->max(), task(0).targetParams);
  EXPECT_EQ(screen().tasks.任务界面进度条->value(), 1);
  EXPECT_TRUE(shown("未完成"));
  EXPECT_FALSE(shown("完成"));
}

TEST_F(Tasks, ClaimPaysOnceTheLevelIsReachedAndMovesTheNextTaskOn) {
  start_rewarded(0, 1e6);
  screen().tasks.任务界面已完成按钮->dispatch_click();
  EXPECT_DOUBLE_EQ(record().金币(), 1e6) << "not reached: nothing";

  upgrade_target();
  EXPECT_TRUE(shown("任务完成"));
  EXPECT_FALSE(shown("任务未完成"));
  ASSERT_TRUE(click("任务完成"));
  ASSERT_TRUE(click("完成"));
  const double paid =
      1e6 - 生产配置表::通过科技等级查找(task(0).area, task(0).target, 1)->消耗金币() +
      task(0).reward;
  EXPECT_DOUBLE_EQ(record().金币(), paid);
  EXPECT_EQ(record().已领取奖励任务ID, std::vector<std::int32_t>{task(0).id});
  EXPECT_TRUE(screen().金币特效->visible());
  EXPECT_EQ(screen().tasks.当前任务->id, task(1).id);
  EXPECT_TRUE(shown("任务未完成"));
  EXPECT_EQ(find("任务未完成")->child("任务文本")->text(), task(1).name);

  // The same button again works on the next task, which is not reached yet.
  screen().tasks.任务界面已完成按钮->dispatch_click();
  EXPECT_DOUBLE_EQ(record().金币(), paid);
}

TEST_F(Tasks, PanelFilledBeforeTheTargetWasReachedStillClaims) {
  start_rewarded(0, 1e6);
  ASSERT_TRUE(click("任务未完成"));
  tech(task(0).target).等级 = task(0).targetParams;  // reached while the panel is open
  screen().tasks.任务界面已完成按钮->dispatch_click();
  EXPECT_DOUBLE_EQ(record().金币(), 1e6 + task(0).reward);
  EXPECT_EQ(screen().tasks.任务界面进度条->value(), 1)
      << "the panel keeps the values it was filled with";
}

TEST_F(Tasks, GoButtonFramesTheAreaAndSelectsTheTarget) {
  const auto& tasks = 任务配置表::任务列表();
  const auto line_2 = std::find_if(tasks.begin(), tasks.end(),
                                   [](const 任务定义& t) { return t.target == "生产线2"; });
  ASSERT_NE(line_2, tasks.end());
  const int id = line_2->id;
  start_rewarded(static_cast<std::size_t>(line_2 - tasks.begin()), 1e6);  // line 2, still locked
  ASSERT_EQ(screen().tasks.当前任务->id, id);
  ASSERT_TRUE(click("任务未完成"));
  ASSERT_TRUE(click("未完成"));
  EXPECT_EQ(object("/摄像机架").position(), GameGlobal::摄像机生产区位置);
  EXPECT_EQ(engine().main_camera()->orthographic_size, 1200);
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 2);
  EXPECT_EQ(screen()._科技名, "生产线2");
  EXPECT_EQ(screen().生产区列表->selected_index(), 3);
  EXPECT_FALSE(screen().科技升级按钮->visible());
}

// The goals go on: after the season's last task the HUD names the next season, first the stars
// it takes, then the fame that selling the factory brings, and the button opens its panel.
TEST_F(Tasks, EveryTaskPaidLeavesTheNextSeasonOnTheHud) {
  start_rewarded(0);
  for (const auto& t : 任务配置表::任务列表()) {
    record().已完成任务ID.push_back(t.id);
    record().已领取奖励任务ID.push_back(t.id);
  }
  GameInit::Ptr()->刷新任务列表();
  screen().主页任务显示();
  EXPECT_TRUE(find("任务未完成")->visible());
  EXPECT_FALSE(find("任务完成")->visible());
  const std::int32_t stars = player::stars_to_open_season().value();
  EXPECT_EQ(find("任务未完成")->child("任务文本")->text(),
            "Earn " + std::to_string(stars) + " stars to open Season 2");

  record().当前星级 = stars;
  GameGlobal::career().earned = 1e9;
  run(1.0);
  EXPECT_EQ(find("任务未完成")->child("任务文本")->text(),
            "Season 2 is ready: sell the factory for +" +
                std::to_string(player::fame_to_gain(GameGlobal::career())) + " fame");
  ASSERT_TRUE(click("任务未完成"));
  EXPECT_EQ(page("c2"), 10);
}

}  // namespace
}  // namespace screen_test
