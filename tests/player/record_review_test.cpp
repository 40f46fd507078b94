// The sense check of a decoded record: what a table update or a hand edit can leave is put
// right, what no repair can mean anything for is refused, and a sound record is left alone.

#include "player/record_review.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "player/record_json.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/player/fixture_table.hpp"

using data::Tech;
using player::repair_record;
using player::review_record;

namespace {

// Two tab-separated task rows with the ids 1 and 2. The fixture's record lists just these as
// completed, so its task lists pass the review, while the 999 and -4 of a later case match no row.
constexpr const char* kTasks =
    "1\t种植区\tPlanting\t0\tHarvest 2\tRaise it\t采集速度\t0\t2\tcoin\t70\n"
    "2\t生产区\tProduction\t1\tLine 2\tRaise it\t生产线1\t2\t2\tcoin\t70\n";

// Each test gets its own fixture object, so a test may damage good_ directly without affecting the
// next one.
class RecordReviewTest : public test::FixtureTablesTest {
 protected:
  void SetUp() override {
    FixtureTablesTest::SetUp();
    test::load_tables(log_, test::kFixtureProduction, kTasks);
    good_.Init();
    // Both ids have a row in kTasks. An id without one would add a repair line to each case and
    // break the exact counts below.
    good_.已完成任务ID = {1, 2};
    good_.已领取奖励任务ID = {1};
  }
  // The result of find is used without a null check, so the technology must already be in the
  // record. The callers pass good_ or a copy of it, which Init has filled.
  void set_level(PlayerData& r, Tech tech, std::int32_t level) {
    r.科技数据.find(tech)->等级 = level;
  }

  PlayerData good_;
};

TEST_F(RecordReviewTest, ASoundRecordIsLeftAsItIs) {
  good_.采集加速比例 = 1.75f;
  good_.科技数据.emplace("未来科技", Technological(4, true));  // from a newer table set: kept
  // The streamed text is evaluated only when the expectation fails, so front() is not called on
  // the empty list of a sound record.
  EXPECT_TRUE(review_record(good_).sound()) << review_record(good_).repairs.front();
  const std::string text = player::encode_record(good_);
  auto read = player::read_stored_record(text);
  ASSERT_TRUE(read.record) << read.error;
  // The round trip must also keep the technology this table set does not know, and 1.75, which a
  // float holds exactly.
  EXPECT_EQ(*read.record, good_);
  EXPECT_TRUE(read.repairs.empty());
}

TEST_F(RecordReviewTest, WhatATableUpdateOrAnEditLeavesIsPutRight) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> damage;
    const char* says;
    std::function<bool(const PlayerData&)> repaired;
  };
  const Case cases[] = {
      {"level above the tables' top", [&](auto& r) { set_level(r, Tech::采集速度, 99); },
       "the level 99 of \"采集速度\" is above the tables' top, 3",
       [](auto& r) { return r.科技数据.level(Tech::采集速度) == 3; }},
      {"area level at the end of the range", [&](auto& r) { set_level(r, Tech::种植区, kMax); },
       "above the tables' top, 10", [](auto& r) { return r.科技数据.level(Tech::种植区) == 10; }},
      {"level below the first row", [&](auto& r) { set_level(r, Tech::采集速度, 0); },
       "is below its first, 1", [](auto& r) { return r.科技数据.level(Tech::采集速度) == 1; }},
      {"a technology missing",
       [](auto& r) {
         r.科技数据 = {};
         r.科技数据.emplace("种植区", Technological(4, true));
       },
       "it lacked the technology \"生产线2\", which gets a new player's level 0",
       [](auto& r) {
         return r.科技数据.size() == data::kTechCount && r.科技数据.level(Tech::种植区) == 4 &&
                r.科技数据.level(Tech::货车数量) == 1 && !r.科技数据.find(Tech::搅拌机)->解锁状态;
       }},
      {"cows beyond the farm", [](auto& r) { r.奶厂解锁牛等级 = 7; }, "\"奶厂解锁牛等级\" is 7",
       [](auto& r) { return r.奶厂解锁牛等级 == 2; }},
      {"a boost of no number", [](auto& r) { r.叉车加速比例 = std::nanf(""); },
       "the boost \"叉车加速比例\" is nan", [](auto& r) { return r.叉车加速比例 == 1.0f; }},
      {"a boost out of reach", [](auto& r) { r.货车加速比例 = 1e30f; }, "goes back to 1",
       [](auto& r) { return r.货车加速比例 == 1.0f; }},
      {"a boost below none", [](auto& r) { r.采集加速比例 = 0; }, "goes back to 1",
       [](auto& r) { return r.采集加速比例 == 1.0f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData record = good_;
    c.damage(record);
    const auto review = review_record(record);
    ASSERT_TRUE(review.usable()) << review.refusal;
    ASSERT_EQ(review.repairs.size(), c.name == std::string("a technology missing") ? 18u : 1u);
    EXPECT_TRUE(std::any_of(review.repairs.begin(), review.repairs.end(), [&](const auto& line) {
      return line.find(c.says) != std::string::npos;
    })) << review.repairs.back();
    repair_record(record);
    EXPECT_TRUE(c.repaired(record));
    EXPECT_TRUE(review_record(record).sound());
  }
}

// What a newer game may have stored is kept: task ids this table does not know (a record from
// newer tables loses nothing), and stars past the top, shown as every star.
TEST_F(RecordReviewTest, UnknownTaskIdsAndStarsPastTheTopAreKept) {
  PlayerData record = good_;
  record.已完成任务ID = {1, 999, 2};
  record.已领取奖励任务ID = {999};
  record.当前星级 = 6;
  EXPECT_TRUE(review_record(record).sound());
  const auto read = player::read_stored_record(player::encode_record(record));
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->已完成任务ID, record.已完成任务ID);
  EXPECT_EQ(read.record->已领取奖励任务ID, record.已领取奖励任务ID);
  EXPECT_EQ(read.record->当前星级, 6);
}

// An empty object decodes: it is a new player's technologies, not a factory without any.
TEST_F(RecordReviewTest, AnEmptyRecordGetsANewPlayersTechnologies) {
  auto read = player::read_stored_record("{}");
  ASSERT_TRUE(read.record) << read.error;
  // With no technology stored, each one is missing and gets its own line, so the count is the full
  // kTechCount.
  EXPECT_EQ(read.repairs.size(), data::kTechCount);
  PlayerData fresh;
  fresh.Init();
  EXPECT_EQ(read.record->科技数据, fresh.科技数据);
}

TEST_F(RecordReviewTest, WhatNoRepairCanMeanAnythingForIsRefused) {
  // There is no repaired check here, since a refused record is not repaired; the text is looked
  // for in the refusal instead of the repair lines.
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> damage;
    const char* says;
  };
  // Zero is the border for levels: the 0 of an earlier case is raised to the first level, 1, while
  // the -3 here is refused. Boosts are treated more mildly than money: a nan boost goes back to 1,
  // but nan money refuses the record.
  const Case cases[] = {
      {"a negative level", [&](auto& r) { set_level(r, Tech::叉车数量, -3); },
       "the level of \"叉车数量\" is -3"},
      {"the lowest level there is",
       [&](auto& r) { set_level(r, Tech::种植区, std::numeric_limits<std::int32_t>::min()); },
       "the level of \"种植区\" is -2147483648"},
      {"negative money", [](auto& r) { r.金币(-5); }, "its money (-5)"},
      {"money of no number", [](auto& r) { r.金币(std::nan("")); }, "its money (nan)"},
      {"endless money", [](auto& r) { r.金币(INFINITY); }, "its money (inf)"},
      {"a negative count", [](auto& r) { r.晾晒场电池组等级 = -1; }, "\"晾晒场电池组等级\" is -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData record = good_;
    c.damage(record);
    const auto review = review_record(record);
    EXPECT_FALSE(review.usable());
    EXPECT_NE(review.refusal.find(c.says), std::string::npos) << review.refusal;
    // The text of such a record (infinity and no-number are written as null) is refused too.
    EXPECT_FALSE(player::read_stored_record(player::encode_record(record)).record);
  }
}

// Checks against a table wait for it: before the tables load every level passes but the
// areas'.
TEST_F(RecordReviewTest, ChecksAgainstAnEmptyTableAreLeftOut) {
  // SetUp has loaded the tables, so they must be emptied again before the review.
  ConfigParser::reset();
  // With the fixture's tables loaded the top of this technology is 3, and 500 would be cut down to
  // it.
  set_level(good_, Tech::采集速度, 500);
  good_.已完成任务ID = {12345};
  EXPECT_TRUE(review_record(good_).sound());
  // An area's limit holds without any table: 11 is one above the 10 that 种植区 was cut to earlier.
  set_level(good_, Tech::管理区, 11);
  EXPECT_FALSE(review_record(good_).sound());
}

// The sums of an area's levels stay within 32 bits whatever a record holds.
TEST_F(RecordReviewTest, AreaSumsOfExtremeLevelsDoNotOverflow) {
  // Two levels of 2147483647 already add up to 4294967294, beyond 32 bits, so the sum must stop at
  // the limit instead of wrapping round.
  for (Tech tech : data::techs_of(Tech::种植区))
    set_level(good_, tech, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(good_.当前总区域等级("种植区"), std::numeric_limits<std::int32_t>::max());
  // The same at the lower end: the sum must stay at -2147483648 and not turn positive.
  for (Tech tech : data::techs_of(Tech::生产区))
    set_level(good_, tech, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(good_.当前总区域等级("生产区"), std::numeric_limits<std::int32_t>::min());
  // The count of production lines is held to the same lower limit, given the levels set just
  // above.
  EXPECT_EQ(good_.生产线数量(), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
