/*
 * Builds a complete set of sound tables, spoils chosen rows and compares the exact problem lines
 * that validation returns. The check helper generates the production rows, writes the four files
 * into a temporary assets folder and validates them, so each test gives only its deviations. Staff
 * and season texts are fixture members with sound defaults, which check_long_game replaces first.
 * Exact list matches also prove that one fault does not set off unrelated lines, and they fix the
 * order of the report.
 */
#include "data/table_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "tests/data/table_fixture.hpp"

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

namespace {

class TableCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { log_.set_stderr_level(platform::engine::LogLevel::off); }
  void TearDown() override { ConfigParser::reset(); }

  // A sound table: every technology capped at its level 1 (locked ones at 0) over all ten
  // area levels, less the omitted rows, after the given first rows and before the last ones.
  std::vector<std::string> check(const std::string& extra_rows, const std::string& tasks,
                                 data::TableLimits limits = {}, const std::string& first_rows = "",
                                 std::function<bool(data::Tech, int)> omit = nullptr) {
    std::string production = "//area\ttech\n" + first_rows;
    for (data::Tech area : data::kAreas) {
      for (data::Tech tech : data::techs_of(area)) {
        // The same number serves as the row's level and its cap. A locked technology therefore has
        // a cap of 0, which makes any task that targets it unreachable.
        const int level = data::starts_locked(tech) ? 0 : 1;
        for (int a = 1; a <= 10; ++a) {
          if (omit && omit(tech, a)) continue;
          // Columns in order: area, technology, description, level, value, cost, cap, area name
          // and area level. The value is 1 and the cost 10 throughout, so a count is reported only
          // when its limit is below 1 or a test adds a larger row.
          production += fmt::format("{}\t{}\tLevel {}\t{}\t1\t10\t{}\t{}\t{}\n", data::name(area),
                                    data::name(tech), level, level, level, data::name(area), a);
        }
      }
    }
    // Extra rows go last so that their line numbers are predictable. First rows go ahead of the
    // generated ones and shift them down.
    assets_.write("生产配置表.txt", production + extra_rows);
    assets_.write("任务配置.txt", "//tasks\n" + tasks);
    assets_.write("员工配置.txt", staff_);
    assets_.write("赛季配置.txt", seasons_);
    platform::engine::ResourceStore store(assets_.root(), log_);
    return data::validate_tables(store, limits);
  }
  std::vector<std::string> check_long_game(std::string staff, std::string seasons) {
    staff_ = std::move(staff);
    seasons_ = std::move(seasons);
    // Empty production and task additions leave those two tables sound, so the problems can come
    // only from the staff and season texts.
    return check("", "");
  }

  std::string staff_ = test::kSoundStaffTable;
  std::string seasons_ = test::kSoundSeasonTable;

  test::TempAssets assets_;
  platform::engine::Log log_;
};

// 16 technologies x 10 area levels, plus the header.
constexpr int kFirstExtraLine = 162;

TEST_F(TableCheckTest, SoundTablesHaveNoProblem) {
  EXPECT_THAT(check("", "1\t种植区\tPlanting Area\t0\tT\tD\t人工数量\t1\t1\tcoin\t10\n"),
              IsEmpty());
}

TEST_F(TableCheckTest, RowProblemsNameTheFileAndLine) {
  // Five rows give six problems, since the fourth has both a bad area level and a negative cost.
  // The unreadable first row does not stop the checks on the rows after it.
  const auto problems = check(
      "种植区\t采集速度\tbad\tx\t1\t1\t1\t种植区\t1\n"
      "生产区\t采集速度\twrong area\t1\t1\t1\t1\t生产区\t1\n"
      "种植区\t人工数量\ttoo many\t1\t17\t1\t1\t种植区\t1\n"
      "管理区\t商品售价\tarea 11\t1\t1\t-5\t1\t管理区\t11\n"
      "管理区\t管理区\tnot a technology\t1\t1\t1\t1\t管理区\t1\n",
      "");
  const std::string at = "Data/生产配置表.txt: ";
  EXPECT_THAT(
      problems,
      ElementsAre(HasSubstr(at + std::to_string(kFirstExtraLine) + "----Exception:"),
                  at + std::to_string(kFirstExtraLine + 1) +
                      ": 采集速度 belongs to the area 种植区, not 生产区",
                  at + std::to_string(kFirstExtraLine + 2) +
                      ": 人工数量 17 is more than the map holds (16)",
                  at + std::to_string(kFirstExtraLine + 3) + ": area level 11 is outside 1 to 10",
                  at + std::to_string(kFirstExtraLine + 3) + ": cost -5 is negative",
                  at + std::to_string(kFirstExtraLine + 4) + ": \"管理区\" is not a technology"));
}

TEST_F(TableCheckTest, LimitsComeFromTheCaller) {
  const auto problems = check("", "", {.harvesters = 16, .forklifts = 0, .trucks = 6});
  // The generated forklift count is 1 at each of the ten area levels, so a limit of 0 gives ten
  // lines. The other two limits are not exceeded.
  EXPECT_THAT(problems, SizeIs(10));
  EXPECT_THAT(problems, Each(HasSubstr(": 叉车数量 1 is more than the map holds (0)")));
}

TEST_F(TableCheckTest, MissingLevelRowsAndCapsAreReported) {
  // First rows win the cap of their area level: forklift load reaches 3 at area level 10
  // without a row for level 2, the truck count's cap falls from 2 to 1.
  const auto problems = check("", "", {},
                              "种植区\t叉车容量\tcap 3\t3\t1\t10\t3\t种植区\t10\n"
                              "生产区\t货车数量\tcap 2\t2\t2\t10\t2\t生产区\t9\n",
                              [](data::Tech tech, int area_level) {
                                // One row of the sale price is missing, but all ten of 生产线2. The
                                // latter is reported once, for its level 0, with no further line
                                // for each missing cap.
                                return (tech == data::Tech::商品售价 && area_level == 4) ||
                                       tech == data::Tech::生产线2;
                              });
  const std::string at = "Data/生产配置表.txt: ";
  EXPECT_THAT(
      problems,
      ElementsAre(at + "叉车容量 has no row for level 2 (its cap reaches 3)",
                  at + "货车数量 has cap 1 at area level 10, below the cap 2 of the level before",
                  at + "生产线2 starts locked and has no row for level 0",
                  at + "商品售价 has no row at area level 4 (its cap there)"));
}

// A cap of two billion is one line, not a walk over two billion levels.
TEST_F(TableCheckTest, ACapBeyondTheLevelsATechnologyHoldsIsOneLine) {
  const auto problems =
      check("", "", {}, "种植区\t叉车容量\tcap\t3\t1\t10\t2000000000\t种植区\t10\n",
            [](data::Tech tech, int area_level) {
              // Extra rows come after the generated ones and the first row of an area level sets
              // its cap. Without this omission the generated cap of 1 would win and the huge one
              // would never be seen.
              return tech == data::Tech::叉车容量 && area_level == 10;
            });
  EXPECT_THAT(problems, Contains("Data/生产配置表.txt: 叉车容量 has cap 2000000000, more levels "
                                 "than a technology holds (1023)"));
  // Level 2 has no row here, yet it must not be listed: a cap that is too large ends the search
  // for missing levels.
  EXPECT_THAT(problems, Each(Not(HasSubstr("叉车容量 has no row for level"))));
}

TEST_F(TableCheckTest, TaskProblemsNameTheLine) {
  const auto problems = check("",
                              "1\t种植区\tPlanting Area\t0\tT\tD\t人工数量\t0\t1\tcoin\t10\n"
                              "1\t生产区\tProduction Area\t1\tT\tD\t人工数量\t1\t1\tcoin\t10\n"
                              "2\t办公室\tOffice\t1\tT\tD\t人工数量\t1\t1\tcoin\t10\n"
                              "3\t管理区\tManagement Area\t2\tT\tD\t牛奶巧克力\t4\t5\tcoin\t-1\n");
  const std::string at = "Data/任务配置.txt: ";
  EXPECT_THAT(
      problems,
      ElementsAre(at + "2: targetIndex 0 should be 1, the place of 人工数量 in the 种植区 list",
                  at + "3: id 1 is already used on line 2",
                  at + "3: \"人工数量\" is not a technology of 生产区",
                  at + "4: \"办公室\" is not an area",
                  at + "5: level 5 of 牛奶巧克力 cannot be reached (1 to 0)",
                  at + "5: reward -1 is negative"));
}

// The sound staff text has eight lines, so the added rows start at 9. A row's price pays for the
// level after it: level 2 of 种植区经理 costs 0, so once the row for level 5 raises the top, level 3
// has no price. That row counts towards the top despite its wrong area. For the repeated level 1
// the first row stands: with the second one's value of 5, level 2 and its 2 would be reported as
// giving less. Line problems come before those of a whole manager.
TEST_F(TableCheckTest, StaffAndSeasonProblemsNameTheLineOrTheManager) {
  const std::string at = "Data/员工配置.txt: ";
  EXPECT_THAT(
      check_long_game(test::kSoundStaffTable +
                          "厨师\t种植区\t1\t1\t0\t10\n"             // line 9
                          "种植区经理\t管理区\t5\t9\t0\t10\n"       // 10: another area, a gap
                          "种植区经理\t种植区\t1\t5\t0\t10\n"       // 11: twice
                          "生产区经理\t生产区\t2\t0.5\t-1\t-3\n",  // 12: less, no price
                      "//seasons\n开放星级\t9\n名望指数\t1.5\n名望加成\t-1\n"),
      ElementsAre(at + "9: \"厨师\" is not a manager",
                  at + "10: 种植区经理 works in 种植区, not 管理区",
                  at + "11: level 1 of 种植区经理 is given twice",
                  at + "12: away pay -1 is negative",
                  at + "12: price -3 is negative",
                  at + "种植区经理 has no price for level 3",
                  at + "种植区经理 has no row for level 3 (its top is 5)",
                  at + "种植区经理 has no row for level 4 (its top is 5)",
                  at + "生产区经理 has no price for level 2",
                  at + "生产区经理 gives less at level 2 (0.5) than at level 1 (1)",
                  "Data/赛季配置.txt: \"名望单位\" is not set",
                  "Data/赛季配置.txt: 开放星级 9 is outside 1 to 5",
                  "Data/赛季配置.txt: 名望指数 1.5 is outside (0, 1]",
                  "Data/赛季配置.txt: 名望加成 -1 is negative"));
  // With only a comment line the staff file reads without error, so the problem is reported once
  // for each manager.
  EXPECT_THAT(check_long_game("//no managers\n", test::kSoundSeasonTable),
              ElementsAre("Data/员工配置.txt: 种植区经理 has no level to hire",
                          "Data/员工配置.txt: 生产区经理 has no level to hire",
                          "Data/员工配置.txt: 管理区经理 has no level to hire"));
}

TEST_F(TableCheckTest, MissingTablesAreReported) {
  // Validates the folder directly because the check helper would write the files. The fixture's
  // folder holds only an empty Data folder.
  platform::engine::ResourceStore store(assets_.root(), log_);
  const auto problems = data::validate_tables(store);
  // A lower bound, because further problems may follow; it also guards the four index accesses
  // below.
  ASSERT_GE(problems.size(), 4u);
  EXPECT_THAT(problems[0], HasSubstr("Data/生产配置表.txt: "));
  EXPECT_THAT(problems[1], HasSubstr("Data/任务配置.txt: "));
  EXPECT_THAT(problems[2], HasSubstr("Data/员工配置.txt: "));
  EXPECT_THAT(problems[3], HasSubstr("Data/赛季配置.txt: "));
}

}  // namespace
