// A record stored under older tables, brought up to the shipped ones: a level above a new top
// is paid back at what it cost under the tables it was bought with, the stars are caught up
// with the star rules, and nothing else the player holds is taken.

#include "player/tables_migration.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/config_parser_manager.hpp"
#include "data/price_history.hpp"
#include "player/record_json.hpp"
#include "player/protected_keys.hpp"
#include "player/record_review.hpp"
#include "tests/player/fixture_table.hpp"

using data::Tech;

namespace {

// Harvest speed's top is 3 and the harvesters' 3 in the fixture's production table.
constexpr const char* kPriceHistory =
    "//版本\t区域名称\t科技名\t等级\t价格\n"
    "1\t种植区\t采集速度\t4\t100\n"
    "1\t种植区\t采集速度\t5\t200\n"
    "1\t种植区\t人工数量\t4\t1000\n"
    "2\t种植区\t采集速度\t4\t150\n";

class TablesMigrationTest : public test::FixtureTablesTest {
 protected:
  void SetUp() override {
    FixtureTablesTest::SetUp();
    ConfigParser::reset();
    Common::ConfigParserManager::Push(std::make_unique<生产配置表>(log_), test::kFixtureProduction,
                                      "Data/生产配置表.txt");
    Common::ConfigParserManager::Push(std::make_unique<价格记录表>(), kPriceHistory,
                                      "Data/价格记录.txt");
    Common::ConfigParserManager::LoadAllFiles();
    ASSERT_EQ(Common::ConfigParserManager::ErrorStr(), "");
  }
};

TEST_F(TablesMigrationTest, LevelsAboveANewTopArePaidBackAtWhatTheyCost) {
  struct Case {
    const char* name;
    std::int32_t version;  // the tables the record was stored under
    Tech tech;
    std::int32_t level;     // held under them
    std::int32_t kept;      // held under the shipped tables
    double paid_back;
  };
  const Case cases[] = {
      {"two levels above the top, tables 1", 1, Tech::采集速度, 5, 3, 100 + 200},
      {"tables 2 charged another price", 2, Tech::采集速度, 4, 3, 150},
      {"a level tables 2 never sold comes from the older tables", 2, Tech::采集速度, 5, 3, 150 + 200},
      {"newer tables than any kept price: the newest older one", 7, Tech::采集速度, 4, 3, 150},
      {"tables older than any kept price: the oldest newer one", 0, Tech::人工数量, 4, 3, 1000},
      {"a level with no price kept is still brought down", 1, Tech::人工数量, 5, 3, 1000},
      {"at the top: nothing to pay back", 1, Tech::采集速度, 3, 3, 0},
      {"below the top: left alone", 1, Tech::采集速度, 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData record;
    record.Init();
    record.金币(10);
    record.科技数据.find(c.tech)->等级 = c.level;
    const auto caught_up = player::catch_up_with_tables(record, c.version);
    EXPECT_EQ(record.科技数据.level(c.tech), c.kept);
    EXPECT_DOUBLE_EQ(caught_up.refunded, c.paid_back);
    EXPECT_DOUBLE_EQ(record.金币(), 10 + c.paid_back);
    EXPECT_EQ(caught_up.changes.empty(), c.level <= c.kept);
  }
}

// The stars: a rule the record meets is paid, a count past what the rules give stays.
TEST_F(TablesMigrationTest, StarsAreCaughtUpAndNeverLowered) {
  struct Case {
    std::int32_t area_level, stored, held;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{4, 0, 1}, Case{7, 1, 2}, Case{4, 6, 6}}) {
    SCOPED_TRACE(c.area_level);
    PlayerData record;
    record.Init();
    for (Tech area : data::kAreas) record.科技数据.find(area)->等级 = c.area_level;
    record.当前星级 = c.stored;
    player::catch_up_with_tables(record, 价格记录表::kCurrentVersion);
    EXPECT_EQ(record.当前星级, c.held);
  }
}

// Read from the store: the refund comes before the sense check, which would otherwise bring
// the level down for nothing; task ids of other tables are kept.
TEST_F(TablesMigrationTest, AStoredRecordIsPaidBackBeforeItsCheck) {
  PlayerData record;
  record.Init();
  record.科技数据.find(Tech::采集速度)->等级 = 5;
  record.已完成任务ID = {3, 77};
  const std::string text = player::encode_record(record);
  const auto read = player::read_stored_record(text, 1);
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->科技数据.level(Tech::采集速度), 3);
  EXPECT_DOUBLE_EQ(read.record->金币(), 300 + 300);
  EXPECT_EQ(read.record->已完成任务ID, record.已完成任务ID);
  EXPECT_FALSE(read.repairs.empty());
  // Without a version the check alone runs, as for a copy of unknown tables.
  EXPECT_DOUBLE_EQ(player::read_stored_record(text).record->金币(), 300);
}

TEST(TablesVersion, AStoredVersionIsReadOrTakenForTheOldTables) {
  const std::string good = "3", bad = "three", zero = "0";
  EXPECT_EQ(player::stored_tables_version(&good), 3);
  EXPECT_EQ(player::stored_tables_version(nullptr), 价格记录表::kUnversioned);
  EXPECT_EQ(player::stored_tables_version(&bad), 价格记录表::kUnversioned);
  EXPECT_EQ(player::stored_tables_version(&zero), 价格记录表::kUnversioned);
}

// The version is the player's as the record is: kept with a last good copy, carried in a save
// file, and a text that is no version is passed over for an earlier copy.
TEST(TablesVersion, IsKeptAsThePlayersOwnKeys) {
  const auto keys = player::protected_keys();
  const auto version = std::find_if(keys.begin(), keys.end(), [](const auto& k) {
    return k.key == player::kTablesVersionKey;
  });
  ASSERT_NE(version, keys.end());
  EXPECT_EQ(version->problem("3"), "");
  EXPECT_EQ(version->problem("2"), "");
  EXPECT_NE(version->problem("three"), "");
  EXPECT_NE(version->problem("0"), "");
}

}  // namespace
