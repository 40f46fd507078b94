/*
 * Checks that task rows are read column by column and how the current task is chosen from their
 * two state flags. The fixture pushes the texts straight into the registry, so the table check
 * does not run and a repeated id can be loaded.
 */
#include "data/task_table.hpp"

#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "tests/data/table_fixture.hpp"

namespace {

class TaskTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::capture_all(log_);
    test::load_tables(
        log_, "",
        "//tasks\n"
        "7\t种植区\tPlanting Area\t0\tFirst\tHarvest faster\t采集速度\t0\t2\tcoin\t100\n"
        "8\t生产区\tProduction Area\t1\tSecond\tMore trucks\t货车数量\t1\t2\tcoin\t9000000000\n"
        "7\t管理区\tManagement Area\t2\tThird\tSame id\t商品售价\t0\t3\tcoin\t300\n");
  }
  void TearDown() override { ConfigParser::reset(); }

  platform::engine::Log log_;
};

TEST_F(TaskTableTest, ReadsEveryColumnAndKeepsDuplicateIds) {
  const auto& tasks = 任务配置表::任务列表();
  ASSERT_EQ(tasks.size(), 3u);
  const 任务定义& second = tasks[1];
  EXPECT_EQ(second.id, 8);
  EXPECT_EQ(second.area, "生产区");
  EXPECT_EQ(second.areaTitle, "Production Area");
  EXPECT_EQ(second.areaIndex, 1);
  EXPECT_EQ(second.name, "Second");
  EXPECT_EQ(second.description, "More trucks");
  EXPECT_EQ(second.target, "货车数量");
  EXPECT_EQ(second.targetIndex, 1);
  EXPECT_EQ(second.targetParams, 2);
  EXPECT_EQ(second.rewardType, "coin");
  // Larger than 32 bits can hold, so the reward must be read and kept as a 64-bit number.
  EXPECT_EQ(second.reward, 9'000'000'000);
  EXPECT_FALSE(second.finiState);
  EXPECT_FALSE(second.rewardState);
  EXPECT_EQ(tasks[2].id, 7);
}

TEST_F(TaskTableTest, CurrentTaskIsTheFirstUnrewardedThenTheFirstUnreached) {
  // A reference to the table's own list: setting flags here changes what GetDef sees, and the
  // pointers can be compared.
  auto& tasks = 任务配置表::任务列表();
  EXPECT_EQ(任务配置表::GetDef(), &tasks[0]);

  tasks[0].finiState = tasks[0].rewardState = true;
  EXPECT_EQ(任务配置表::GetDef(), &tasks[1]);

  // With no unrewarded task left, the second search looks at finiState. Tasks 0 and 2 have it set,
  // so task 1 is returned.
  for (auto& task : tasks) task.rewardState = true;
  tasks[2].finiState = true;
  EXPECT_EQ(任务配置表::GetDef(), &tasks[1]) << "rewarded without being reached";

  tasks[1].finiState = true;
  EXPECT_EQ(任务配置表::GetDef(), nullptr);
}

TEST(TaskTableEmpty, HasNoCurrentTask) {
  // No fixture is used here, so the test empties the tables itself.
  ConfigParser::reset();
  EXPECT_EQ(任务配置表::GetDef(), nullptr);
}

}  // namespace
