/*
 * Writes table files into a temporary assets folder, runs the full load over them and checks the
 * tables, the log and the failed-check flag together. A load ends in one of two ways: a single
 * success line, or a single error line with the flag set. Rows that parse stay readable even after
 * a failed load. The tables are static state shared by all tests, so the fixture resets them on
 * both sides of each one.
 */
#include "data/config_parser.hpp"

#include <gtest/gtest.h>

#include "data/config_parser_manager.hpp"
#include "data/price_history.hpp"
#include "data/production_table.hpp"
#include "data/season_table.hpp"
#include "data/staff_table.hpp"
#include "data/task_table.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using platform::engine::Log;
using platform::engine::LogLevel;
using platform::engine::ResourceStore;

namespace {

class ConfigParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigParser::reset();
    test::capture_all(log_);
  }
  void TearDown() override { ConfigParser::reset(); }
  void write(const char* name, const std::string& text) { assets_.write(name, text); }
  void load_all() {
    ResourceStore store(assets_.root(), log_);
    ConfigParser::LoadAll(store, log_);
  }
  // Adds each comparison as 0 or 1, so the result is the number of captured lines at error level.
  std::size_t errors() const {
    std::size_t count = 0;
    for (const auto& line : log_.captured()) count += line.level == LogLevel::error;
    return count;
  }

  test::TempAssets assets_;
  Log log_;
};

// Both rows parse, yet the cap of 3 has no row for level 3 and the other technologies are absent,
// so this text passes the row reader and fails the table check.
constexpr const char* kProduction =
    "//区域\t科技\t描述\t等级\t数值\t消耗\t上限\t区域名称\t区域等级\n"
    "种植区\t采集速度\tHarvest 7s\t1\t1\t50\t3\t种植区\t1\n"
    "种植区\t采集速度\tHarvest 6.7s\t2\t0.96\t60\t3\t种植区\t1\n";
constexpr const char* kTasks =
    "//id\tarea\n"
    "1\t种植区\tPlanting Area\t0\tFaster harvest\tRaise harvest speed to "
    "2\t采集速度\t0\t2\tcoin\t100\n";
// What older tables charged for a level the tables above no longer sell.
constexpr const char* kPriceHistory =
    "//版本\t区域名称\t科技名\t等级\t价格\n"
    "1\t种植区\t采集速度\t3\t90\n";

TEST_F(ConfigParserTest, LoadsEveryTableAndLogsSuccess) {
  // The shipped files are copied into the temporary folder, so this test takes the same path as
  // those with made-up tables.
  for (const char* file :
       {"生产配置表.txt", "任务配置.txt", "员工配置.txt", "赛季配置.txt", "价格记录.txt"})
    write(file, test::file_text(fs::path(COCOA_ASSETS) / "Data" / file));
  load_all();

  ASSERT_NE(生产配置表::GetDef("种植区", "采集速度", 2), nullptr);
  ASSERT_FALSE(任务配置表::任务列表().empty());
  EXPECT_EQ(价格记录表::price_paid(1, data::Tech::人工数量, 11), 840000)
      << "what the first tables charged for a harvester past today's top";
  EXPECT_EQ(errors(), 0u);
  EXPECT_EQ(log_.captured_count("配置表加载成功"), 1u);
  EXPECT_FALSE(ConfigParser::failed_check());
  EXPECT_GT(员工配置表::top_level(data::Staff::种植区经理), 1);
  EXPECT_TRUE(赛季配置表::settings().名望单位);
}

// Rows that each read do not make tables to judge a record by: a table cut short at a line's
// end lacks the rows and caps of the levels after the cut.
TEST_F(ConfigParserTest, TablesThatDoNotHoldTogetherFailTheirCheck) {
  write("生产配置表.txt", kProduction);
  write("任务配置.txt", kTasks);
  write("员工配置.txt", test::kSoundStaffTable);
  write("赛季配置.txt", test::kSoundSeasonTable);
  write("价格记录.txt", kPriceHistory);
  load_all();

  // The rows stay in place although the check fails; the flag is what tells a caller not to rely
  // on them.
  ASSERT_NE(生产配置表::GetDef("种植区", "采集速度", 2), nullptr);
  EXPECT_EQ(errors(), 1u);
  EXPECT_TRUE(log_.captured_contains("the tables fail their check: "));
  EXPECT_FALSE(log_.captured_contains("配置表加载成功"));
  EXPECT_TRUE(ConfigParser::failed_check());
  EXPECT_TRUE(log_.captured_contains("区域名称 种植区 科技名 采集速度  等级 2"));
  EXPECT_EQ(员工配置表::top_level(data::Staff::种植区经理), 2);
  EXPECT_EQ(员工配置表::row(data::Staff::种植区经理, 1)->消耗金币, 200);
  EXPECT_EQ(赛季配置表::settings().名望单位, 100.0f);

  // The flag belongs to the static state too, and a reset must clear it or the next load would
  // start out as failed.
  ConfigParser::reset();
  EXPECT_FALSE(ConfigParser::failed_check());
}

TEST_F(ConfigParserTest, RowErrorsOfEveryTableGoToOneErrorLine) {
  write("生产配置表.txt", std::string(kProduction) + "种植区\t采集速度\tbad\tx\n");
  write("任务配置.txt", std::string(kTasks) + "2\t种植区\n");
  write("员工配置.txt", test::kSoundStaffTable + "种植区经理\t种植区\t3\t3\n");
  write("赛季配置.txt", test::kSoundSeasonTable + "名望单位\t5\n名望速度\t1\n");
  write("价格记录.txt", std::string(kPriceHistory) + "1\t种植区\t工厂\t3\t90\n");
  load_all();

  ASSERT_EQ(errors(), 1u);
  EXPECT_FALSE(log_.captured_contains("配置表加载成功"));
  EXPECT_TRUE(ConfigParser::failed_check());
  EXPECT_EQ(Common::ConfigParserManager::ErrorStr(),
            "Data/生产配置表.txt: 4----Exception:\"x\" is not a 32-bit integer\n"
            "Data/任务配置.txt: 3----Exception:the row has too few columns\n"
            "Data/员工配置.txt: 9----Exception:the row has too few columns\n"
            "Data/赛季配置.txt: 6----Exception:\"名望单位\" is set twice\n"
            "Data/赛季配置.txt: 7----Exception:\"名望速度\" is not a setting of seasons\n"
            "Data/价格记录.txt: 3----Exception:unknown technology 工厂\n");
  // Only the short row is dropped; the task before it is kept.
  EXPECT_EQ(任务配置表::任务列表().size(), 1u);
}

// One table is present and the others are absent. The absent ones are reported by file name, while
// the present one still loads.
TEST_F(ConfigParserTest, MissingTableIsAnErrorNotASuccess) {
  write("生产配置表.txt", kProduction);
  load_all();

  EXPECT_FALSE(log_.captured_contains("配置表加载成功"));
  EXPECT_TRUE(ConfigParser::failed_check());
  EXPECT_NE(Common::ConfigParserManager::ErrorStr().find("Data/任务配置.txt: "), std::string::npos);
  EXPECT_NE(生产配置表::GetDef("种植区", "采集速度", 1), nullptr);
}

TEST_F(ConfigParserTest, ResetEmptiesEveryIndex) {
  write("生产配置表.txt", kProduction);
  write("任务配置.txt", kTasks);
  write("员工配置.txt", test::kSoundStaffTable);
  write("赛季配置.txt", test::kSoundSeasonTable);
  load_all();
  ConfigParser::reset();
  EXPECT_EQ(生产配置表::GetDef("种植区", "采集速度", 1), nullptr);
  EXPECT_EQ(生产配置表::row(data::Tech::采集速度, 1), nullptr);
  EXPECT_TRUE(生产配置表::InfoList().empty());
  EXPECT_TRUE(任务配置表::任务列表().empty());
  EXPECT_TRUE(员工配置表::rows().empty());
  EXPECT_EQ(员工配置表::row(data::Staff::种植区经理, 0), nullptr);
  // The setting is an optional value, so false here means that it is unset, not that it is zero.
  EXPECT_FALSE(赛季配置表::settings().名望单位);
  EXPECT_TRUE(Common::ConfigParserManager::Files().empty());
}

}  // namespace
