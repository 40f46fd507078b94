/*
 * Checks the money text, the pay for time away, the storing of the player record and the return of
 * the shared state to its first values. GameGlobal holds one record for the whole process, so the
 * fixture runs Init on it before a test changes it. The tests write through the references
 * GameGlobal returns, then read the result from GameGlobal, the preferences or the captured log.
 */
#include "player/game_global.hpp"

#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/record_json.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/player/fixture_table.hpp"

namespace {

TEST(MoneyText, TwoDecimalsAndTheUnitChosenBeforeRounding) {
  // The unit depends on the unrounded amount: 999.996 is below 1000, so it rounds to 1000 without
  // a k, and 999999 is still in thousands and reads 1000k. At 1000000000 the divisor becomes a
  // billion and the mark m+, so 2.5e12 reads 2500m+. The double nearest 1.005 lies just below it,
  // yet the text must round up.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {0.5, "0.5"},    {0.005, "0.01"},        {0.004, "0"},
      {-5, "-5"},         {-0.001, "0"},   {-1500, "-1500"},       {12.3, "12.3"},
      {56.789, "56.79"},  {1.005, "1.01"}, {300, "300"},           {999.996, "1000"},
      {1000, "1k"},       {1234, "1.23k"}, {1500, "1.5k"},         {2000, "2k"},
      {999999, "1000k"},  {1000000, "1m"}, {123456789, "123.46m"}, {1000000000, "1m+"},
      {2.5e12, "2500m+"},
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(GameGlobal::金币文本(amount), text) << amount;
  }
  PlayerData record;
  record.金币(1234);
  EXPECT_EQ(record.金币文本(), "1.23k");
}

class GameGlobalTest : public test::FixtureTablesTest {
 protected:
  void SetUp() override {
    FixtureTablesTest::SetUp();
    GameGlobal::当前角色().Init();
  }
};

TEST_F(GameGlobalTest, OfflineEarningsAreCappedAndNeverNegative) {
  const double per_minute = GameGlobal::当前角色().离线1分钟收益();
  // A rate of 0 would make the expected products 0 too, and the cases would prove nothing.
  ASSERT_GT(per_minute, 0);
  const std::pair<double, double> cases[] = {
      {30, 30}, {500, 120}, {1.5, 1.5}, {120, 120}, {0, 0}, {-30, 0},
  };
  for (const auto& [away, minutes] : cases) {
    GameGlobal::当前角色().离线时长 = away;
    EXPECT_DOUBLE_EQ(GameGlobal::获取离线收益(), minutes * per_minute) << away;
  }
}

// Each star adds 10 % to the pay for time away, as to every sale; a count below none adds nothing.
TEST_F(GameGlobalTest, StarsAddToTheOfflineEarnings) {
  const double per_minute = GameGlobal::当前角色().离线1分钟收益();
  GameGlobal::当前角色().离线时长 = 30;
  const std::pair<std::int32_t, double> cases[] = {{0, 1.0}, {2, 1.2}, {5, 1.5}, {-1, 1.0}};
  for (const auto& [stars, times] : cases) {
    GameGlobal::当前角色().当前星级 = stars;
    EXPECT_DOUBLE_EQ(GameGlobal::获取离线收益(), 30 * per_minute * times) << stars;
  }
}

TEST_F(GameGlobalTest, SaveStoresTheRecordAndLogsTheSameText) {
  GameGlobal::当前角色().金币(1234.5);
  GameGlobal::Save();
  const auto stored = preferences_.get(GameGlobal::kRecordKey);
  ASSERT_TRUE(stored);
  // The record is encoded again after Save, so anything Save changes in it must be set before it
  // writes the text.
  EXPECT_EQ(*stored, player::encode_record(GameGlobal::当前角色()));
  EXPECT_EQ(log_.captured_count(*stored), 1u);
}

// The last good copy is what start-up falls back on, so a record that makes no sense is
// stored without it (said once), and the copy follows again once the record is sound.
TEST_F(GameGlobalTest, ARecordThatMakesNoSenseIsNotTakenAsTheLastGoodCopy) {
  GameGlobal::store_record();
  const auto good = preferences_.get(GameGlobal::kLastGoodRecordKey);
  ASSERT_TRUE(good);
  GameGlobal::当前角色().金币(-1);
  // Two stores of the same bad record show that the warning is not repeated with each one.
  GameGlobal::store_record();
  GameGlobal::store_record();
  EXPECT_EQ(preferences_.get(GameGlobal::kLastGoodRecordKey), good);
  EXPECT_EQ(preferences_.get(GameGlobal::kRecordKey), player::encode_record(GameGlobal::当前角色()));
  EXPECT_EQ(log_.captured_count("makes no sense"), 1u);
  GameGlobal::当前角色().金币(10);
  GameGlobal::store_record();
  EXPECT_EQ(preferences_.get(GameGlobal::kLastGoodRecordKey),
            preferences_.get(GameGlobal::kRecordKey));
}

TEST_F(GameGlobalTest, ResetRestoresTheFirstValues) {
  // These values differ from the first ones, so a member that reset forgot would show.
  GameGlobal::是点ui() = false;
  GameGlobal::双倍收益() = true;
  GameGlobal::生产线索引() = 3;
  GameGlobal::world_refresh() = [] {};
  GameGlobal::实例化物体().emplace_back();
  GameGlobal::reset();
  EXPECT_TRUE(GameGlobal::是点ui());
  EXPECT_FALSE(GameGlobal::双倍收益());
  EXPECT_EQ(GameGlobal::生产线索引(), 1);
  EXPECT_FALSE(GameGlobal::world_refresh());
  EXPECT_TRUE(GameGlobal::实例化物体().empty());
  EXPECT_EQ(GameGlobal::当前角色(), PlayerData());
  // After a reset both pointers are null, so they must be set again before anything is logged or
  // stored through them.
  EXPECT_EQ(GameGlobal::log(), nullptr);
  EXPECT_EQ(GameGlobal::preferences(), nullptr);
}

}  // namespace
