// The tables the game ships: they pass the check and keep the progression sound.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "data/table_check.hpp"
#include "data/task_table.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "player/game_global.hpp"

using data::Tech;

namespace {

// Validating the real assets also loads them, and the tables stay loaded, so the tests can query
// them directly after SetUp. TearDown empties them again for the tests that follow.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(platform::engine::LogLevel::off);
    problems_ = data::validate_tables(store_);
  }
  void TearDown() override { ConfigParser::reset(); }

  // The highest level a technology can reach.
  static int top(Tech tech) {
    // The result is used without a null check, so each technology passed in needs a row at the top
    // area level.
    return 生产配置表::GetDef_2(data::name(data::area_of(tech)), data::name(tech),
                                data::kTopAreaLevel)
        ->等级上限;
  }

  platform::engine::Log log_;
  // Declared after the log it is given, so that the log is built first and destroyed last.
  platform::engine::ResourceStore store_{COCOA_ASSETS, log_};
  std::vector<std::string> problems_;
};

TEST_F(ShippedTables, PassTheCheck) {
  EXPECT_THAT(problems_, ::testing::IsEmpty());
  // A lower bound, so that a task table cut short does not pass unnoticed.
  EXPECT_GE(任务配置表::任务列表().size(), 30u);
}

TEST_F(ShippedTables, HarvestsGetFasterWithEveryLevel) {
  PlayerData record;
  record.Init();
  EXPECT_NEAR(record.采集速度(), 10.0f, 0.5f) << "a new player's harvest";
  float previous = record.采集速度();
  for (int level = 2; level <= top(Tech::采集速度); ++level) {
    // Sets the level in the record directly, without a purchase, and then lets the record work out
    // its time from the table.
    record.科技数据.find(Tech::采集速度)->等级 = level;
    EXPECT_LT(record.采集速度(), previous) << "level " << level;
    previous = record.采集速度();
  }
  // At this point previous holds the time at the top level, so the boost is measured against the
  // fastest unboosted harvest.
  record.采集加速比例 = 1.75f;
  EXPECT_LT(record.采集速度(), previous) << "the boost shortens the harvest too";
}

TEST_F(ShippedTables, ValuesGrowAndPricesRiseWithLevels) {
  for (Tech area : data::kAreas) {
    for (Tech tech : data::techs_of(area)) {
      if (tech == Tech::采集速度) continue;  // a time: it falls
      for (int level = 2; level <= top(tech); ++level) {
        const 生产定义* row = 生产配置表::row(tech, level);
        const 生产定义* below = 生产配置表::row(tech, level - 1);
        // The growth time is left out of the value comparison only; its prices are still compared
        // below.
        if (tech != Tech::生长时间) {
          EXPECT_GE(row->数值, below->数值) << data::name(tech) << " " << level;
        }
        // Values may stay equal, but prices must strictly rise. The top level's price is not
        // compared: with a cap of 10, prices are checked for levels 2 to 9.
        if (level < top(tech)) {
          EXPECT_GT(row->消耗金币(), below->消耗金币()) << data::name(tech) << " " << level;
        }
      }
    }
  }
}

TEST_F(ShippedTables, ANewPlayerAffordsTheTutorialPurchases) {
  // The tutorial buys one level of harvest speed, line 1 and the sale price.
  const int cost = 生产配置表::row(Tech::采集速度, 1)->消耗金币() +
                   生产配置表::row(Tech::生产线1, 1)->消耗金币() +
                   生产配置表::row(Tech::商品售价, 1)->消耗金币();
  EXPECT_LE(cost, 300);
}

TEST_F(ShippedTables, TaskRewardsNeverShrink) {
  const auto& tasks = 任务配置表::任务列表();
  // Compares neighbours in file order, not by id; equal rewards pass.
  for (std::size_t i = 1; i < tasks.size(); ++i) {
    EXPECT_GE(tasks[i].reward, tasks[i - 1].reward) << "task " << tasks[i].id;
  }
}

}  // namespace
