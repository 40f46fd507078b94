// The task rows' flags, set from the record's id lists and by technology upgrades.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "data/task_table.hpp"
#include "player/game_global.hpp"
#include "tests/world/world_fixture.hpp"

namespace {

using data::Tech;

// Checks how task rows get their finished and rewarded flags. Each test boots the game and swaps
// the shared task table for five small rows, then changes the global record and calls one of the
// owner's two refreshes. 刷新任务列表 carries the record's id lists over to the rows, while 刷新任务进度
// starts from a technology's level and fills both the finished list and the flags. The results are
// read back from the table in row order.
任务定义 task(int id, const char* area, const char* target, int level) {
  任务定义 t;
  t.id = id;
  t.area = area;
  t.target = target;
  t.targetParams = level;
  return t;
}

class TaskProgress : public test::WorldTest {
 protected:
  void SetUp() override {
    boot();
    任务配置表::任务列表() = {
        task(1, "种植区", "采集速度", 2), task(2, "种植区", "采集速度", 3),
        task(3, "生产区", "采集速度", 2),  // names another area than its technology's
        task(4, "种植区", "人工数量", 2), task(4, "种植区", "人工数量", 5),
    };
  }
  PlayerData& record() { return GameGlobal::当前角色(); }
  static std::vector<bool> reached() {
    std::vector<bool> flags;
    for (const auto& t : 任务配置表::任务列表()) flags.push_back(t.finiState);
    return flags;
  }
  static std::vector<bool> rewarded() {
    std::vector<bool> flags;
    for (const auto& t : 任务配置表::任务列表()) flags.push_back(t.rewardState);
    return flags;
  }
};

TEST_F(TaskProgress, TheListsSetTheFlagsOfEveryRowOfTheirIds) {
  // Id 99 has no row and is passed over; id 4 sets both of its rows.
  record().已完成任务ID = {4, 99};
  record().已领取奖励任务ID = {2};
  owner().刷新任务列表();
  EXPECT_THAT(reached(), testing::ElementsAre(false, false, false, true, true));
  EXPECT_THAT(rewarded(), testing::ElementsAre(false, true, false, false, false));
  // Flags are only ever set.
  record().已完成任务ID.clear();
  owner().刷新任务列表();
  EXPECT_THAT(reached(), testing::ElementsAre(false, false, false, true, true));
}

TEST_F(TaskProgress, AnUpgradeReachesEveryTaskOfItsTechnologyAtOrBelowTheNewLevel) {
  auto& level = record().科技数据.find(Tech::采集速度)->等级;
  level = 2;
  owner().刷新任务进度("种植区", "采集速度");
  EXPECT_THAT(record().已完成任务ID, testing::ElementsAre(1));
  EXPECT_THAT(reached(), testing::ElementsAre(true, false, false, false, false));

  // Past the level the id is not written again: the record does not grow with each purchase.
  level = 3;
  owner().刷新任务进度("种植区", "采集速度");
  EXPECT_THAT(record().已完成任务ID, testing::ElementsAre(1, 2));
  EXPECT_THAT(reached(), testing::ElementsAre(true, true, false, false, false));

  // The task naming another area never matches.
  owner().刷新任务进度("生产区", "叉车数量");
  EXPECT_FALSE(reached()[2]);
}

}  // namespace
