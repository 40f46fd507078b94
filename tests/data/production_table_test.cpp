/*
 * Loads small production tables from text and checks which row each lookup returns when rows share
 * a technology level, an area level or both. Rows are filed by name under their technology level
 * and area level, in a list that keeps repeats, and in an index by Tech. Where several rows
 * compete for one key, the order in the text decides, so the order of the rows in these tests
 * matters. The last test needs no table and checks how a cost is shortened to text.
 */
#include "data/production_table.hpp"

#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "tests/data/table_fixture.hpp"

using data::Tech;

namespace {

class ProductionTableTest : public ::testing::Test {
 protected:
  void SetUp() override { test::capture_all(log_); }
  void TearDown() override { ConfigParser::reset(); }
  // Puts a header line before the rows and leaves the task table empty. Each call resets the
  // registry first, so a second load replaces the rows of the first.
  void load(const std::string& rows) { test::load_tables(log_, "//header\n" + rows); }

  platform::engine::Log log_;
};

// Columns: area, technology, description, level, value, cost, cap, area name, area level.
TEST_F(ProductionTableTest, ReadsEveryColumn) {
  load("种植区\t叉车数量\tTwo forklifts\t2\t2.5\t1200\t3\t种植区\t1\n");
  const 生产定义* row = 生产配置表::GetDef("种植区", "叉车数量", 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->科技名, "叉车数量");
  EXPECT_EQ(row->描述, "Two forklifts");
  EXPECT_EQ(row->等级, 2);
  EXPECT_EQ(row->数值, 2.5f);
  EXPECT_EQ(row->消耗金币(), 1200);
  EXPECT_EQ(row->等级上限, 3);
  EXPECT_EQ(row->区域名称限制, "种植区");
  EXPECT_EQ(row->区域等级限制, 1);
}

// Both rows are technology level 3, at area levels 2 and 3. A lookup by technology level alone
// finds "first", while a lookup that takes the area level into account can still reach "second".
TEST_F(ProductionTableTest, SameLevelAtTwoAreaLevelsFirstReadWins) {
  load(
      "生产区\t货车数量\tfirst\t3\t3\t0\t3\t生产区\t2\n"
      "生产区\t货车数量\tsecond\t3\t3\t0\t4\t生产区\t3\n");
  EXPECT_EQ(生产配置表::GetDef("生产区", "货车数量", 3)->描述, "first");
  EXPECT_EQ(生产配置表::通过科技等级查找("生产区", "货车数量", 3)->描述, "first");
  EXPECT_EQ(生产配置表::GetDef_2("生产区", "货车数量", 2)->描述, "first");
  EXPECT_EQ(生产配置表::GetDef_2("生产区", "货车数量", 3)->描述, "second");
  EXPECT_EQ(生产配置表::通过区域等级查找("生产区", "货车数量", 3)->描述, "second");
  EXPECT_EQ(生产配置表::精准查找("生产区", "货车数量", 3, 3)->描述, "second");
  EXPECT_EQ(生产配置表::row(Tech::货车数量, 3)->描述, "first");
}

// Here the technology level (3) and the area level (2) both repeat, so no keyed lookup can tell
// the rows apart. The first one keeps its place and its value of 3, not 9; only InfoList() holds
// both.
TEST_F(ProductionTableTest, DuplicateKeysLiveOnlyInTheList) {
  load(
      "生产区\t货车数量\tfirst\t3\t3\t0\t3\t生产区\t2\n"
      "生产区\t货车数量\tsecond\t3\t9\t0\t3\t生产区\t2\n");
  EXPECT_EQ(生产配置表::GetDef("生产区", "货车数量", 3)->描述, "first");
  EXPECT_EQ(生产配置表::GetDef_2("生产区", "货车数量", 2)->描述, "first");
  EXPECT_EQ(生产配置表::Infos_1().at("生产区").at("货车数量").at(2).size(), 1u);
  EXPECT_EQ(生产配置表::InfoList().at("生产区").at("货车数量").size(), 2u);
  EXPECT_EQ(生产配置表::row(Tech::货车数量, 3)->数值, 3.0f);
}

// The rows come as levels 5, 4 and 6 at one area level, so the expected L5 is neither the lowest,
// the highest nor the last. Only reading order explains it.
TEST_F(ProductionTableTest, CapLookupReturnsTheFirstRowReadAtThatAreaLevel) {
  load(
      "种植区\t采集速度\tL5\t5\t1\t0\t6\t种植区\t2\n"
      "种植区\t采集速度\tL4\t4\t1\t0\t6\t种植区\t2\n"
      "种植区\t采集速度\tL6\t6\t1\t0\t6\t种植区\t2\n");
  EXPECT_EQ(生产配置表::GetDef_2("种植区", "采集速度", 2)->描述, "L5");
  EXPECT_EQ(生产配置表::GetDef_2("种植区", "采集速度", 1), nullptr);
}

TEST_F(ProductionTableTest, LookupsThatFindNothing) {
  load("种植区\t采集速度\tL1\t1\t1\t0\t3\t种植区\t1\n");
  EXPECT_EQ(生产配置表::GetDef("管理区", "采集速度", 1), nullptr);
  EXPECT_EQ(生产配置表::GetDef("种植区", "人工数量", 1), nullptr);
  EXPECT_EQ(生产配置表::GetDef("种植区", "采集速度", 2), nullptr);
  EXPECT_EQ(生产配置表::GetDef_2("种植区", "采集速度", 2), nullptr);
  EXPECT_EQ(生产配置表::通过科技等级查找("种植区", "人工数量", 1), nullptr);
  EXPECT_EQ(生产配置表::通过区域等级查找("种植区", "采集速度", 9), nullptr);
  // Each exact lookup here has one part that does not match: first a level, then the area. One
  // mismatch is enough for null.
  EXPECT_EQ(生产配置表::精准查找("种植区", "采集速度", 1, 2), nullptr);
  EXPECT_EQ(生产配置表::精准查找("生产区", "采集速度", 1, 1), nullptr);
  // The index by Tech must answer null below zero, at a level without a row, just past the last
  // row and far beyond it, so callers may pass a level without a range check.
  for (int level : {-1, 0, 2, 5000}) EXPECT_EQ(生产配置表::row(Tech::采集速度, level), nullptr);
}

// Tech also has values for the areas themselves, and a technology belongs to one area. The index
// skips rows that break either rule, even when they are read first, but GetDef still finds the
// misplaced row under the names it was written with.
TEST_F(ProductionTableTest, IndexReadsOnlyRowsOfTheTechnologysOwnArea) {
  load(
      "生产区\t采集速度\twrong area\t1\t9\t0\t3\t生产区\t1\n"
      "种植区\t采集速度\tright area\t1\t1\t0\t3\t种植区\t1\n"
      "种植区\t种植区\tan area is no technology\t1\t1\t0\t3\t种植区\t1\n");
  EXPECT_EQ(生产配置表::row(Tech::采集速度, 1)->描述, "right area");
  EXPECT_EQ(生产配置表::row(Tech::种植区, 1), nullptr);
  EXPECT_EQ(生产配置表::GetDef("生产区", "采集速度", 1)->描述, "wrong area");
}

// The row lacks its ninth column. The eight before it are readable, yet nothing of the row may
// remain in the list or the index.
TEST_F(ProductionTableTest, RowThatFailsIsFiledNowhere) {
  load("种植区\t采集速度\tL1\t1\t1\t0\t3\t种植区\n");
  EXPECT_TRUE(生产配置表::InfoList().empty());
  EXPECT_EQ(生产配置表::row(Tech::采集速度, 1), nullptr);
}

// The remainder is dropped, not rounded: 1999 gives 1k and 999999 gives 999k. From 1000000000 on,
// the whole billions are printed with "m+", so the largest int, 2147483647, gives 2m+. Negative
// amounts stay unshortened.
TEST(ProductionCostText, TruncatesToTheUnit) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {-50, "-50"},
      {999, "999"},
      {1000, "1k"},
      {1999, "1k"},
      {999999, "999k"},
      {1000000, "1m"},
      {999999999, "999m"},
      {1000000000, "1m+"},
      {2147483647, "2m+"},
  };
  for (const auto& [cost, text] : cases) {
    生产定义 row;
    row.消耗金币(cost);
    EXPECT_EQ(row.消耗金币文本(), text) << cost;
  }
}

}  // namespace
