/*
 * Checks that the loaded tables agree with each other and with the game's vocabulary, and returns
 * each problem as one line of text. validate_tables first loads the tables itself and records the
 * line of every filed row, while check_loaded_tables judges what the running game already holds
 * and so has no line numbers to give. Both run the same Checker, which collects into problems_ and
 * hands the list over at the end. The tables are per-game state, so validate_tables replaces what
 * was loaded before it.
 */
#include "data/table_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "data/config_parser.hpp"
#include "data/config_parser_manager.hpp"
#include "data/production_table.hpp"
#include "data/season_table.hpp"
#include "data/staff_table.hpp"
#include "data/task_table.hpp"
#include "data/vocabulary.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"

namespace data {

namespace {

// The most stars a factory earns.
constexpr float kTopStars = 5;
constexpr const char* kProductionFile = "Data/生产配置表.txt";
constexpr const char* kTaskFile = "Data/任务配置.txt";
constexpr const char* kStaffFile = "Data/员工配置.txt";
constexpr const char* kSeasonFile = "Data/赛季配置.txt";

// A table as the game reads it, remembering the line of every row filed.
template <class Table>
class Lined : public Table {
 public:
  template <class... Args>
  explicit Lined(std::vector<std::int32_t>& lines, Args&&... args)
      : Table(std::forward<Args>(args)...), lines_(lines) {}
  void ReadOneLine() override {
    Table::ReadOneLine();
    lines_.push_back(this->iLine);
  }

 private:
  // The vector belongs to the Checker, so a table of this type must not outlive it.
  std::vector<std::int32_t>& lines_;
};

class Checker {
 public:
  explicit Checker(const TableLimits& limits) : limits_(limits) {}

  // Fills the shared tables and turns each row error into a problem. The price records are emptied
  // by the reset and not loaded here, so the game needs a ConfigParser::LoadAll afterwards to have
  // them.
  void load(const platform::engine::ResourceStore& resources) {
    // Production rows of an earlier load would otherwise stay in front of the new ones, and
    // production_lines_ would name the wrong lines.
    ConfigParser::reset();
    platform::engine::Log quiet;
    quiet.set_stderr_level(platform::engine::LogLevel::off);
    push(resources, std::make_unique<Lined<生产配置表>>(production_lines_, quiet),
         "Data/生产配置表", kProductionFile);
    push(resources, std::make_unique<Lined<任务配置表>>(task_lines_), "Data/任务配置", kTaskFile);
    push(resources, std::make_unique<Lined<员工配置表>>(staff_lines_), "Data/员工配置", kStaffFile);
    push(resources, std::make_unique<赛季配置表>(), "Data/赛季配置", kSeasonFile);
    Common::ConfigParserManager::LoadAllFiles();
    // Only the reader objects go; the rows and indexes live in per-game state and remain for the
    // checks.
    Common::ConfigParserManager::Files().clear();  // they refer to the quiet log

    std::istringstream errors(Common::ConfigParserManager::ErrorStr());
    // Each row error ends with a line break, so every one becomes a problem of its own.
    for (std::string line; std::getline(errors, line);) problems_.push_back(line);
  }

  bool missing() const { return missing_; }

  void check_rows() {
    // The area of a row is its first column, kept only as the key it is filed under.
    std::map<const 生产定义*, std::string_view> area_of_row;
    // The pointers in InfoList are the addresses of the elements of rows(), so a row can be looked
    // up by its own address below. ReadOneLine files every row in both, which is why at() finds
    // each one.
    for (const auto& [area, techs] : 生产配置表::InfoList()) {
      for (const auto& [tech, rows] : techs) {
        for (const 生产定义* row : rows) area_of_row.emplace(row, area);
      }
    }
    const auto& rows = 生产配置表::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const 生产定义& row = rows[i];
      const std::int32_t line = line_of(production_lines_, i);
      const auto tech = tech_named(row.科技名);
      if (!tech || is_area(*tech)) {
        report(kProductionFile, line, "\"{}\" is not a technology", row.科技名);
        // The checks further down need a known technology, so a row without one gets this single
        // report.
        continue;
      }
      if (const std::string_view area = name(area_of(*tech)); area_of_row.at(&row) != area) {
        report(kProductionFile, line, "{} belongs to the area {}, not {}", row.科技名, area,
               area_of_row.at(&row));
        continue;
      }
      if (row.等级 < 0) report(kProductionFile, line, "level {} is negative", row.等级);
      if (row.区域等级限制 < 1 || row.区域等级限制 > kTopAreaLevel) {
        report(kProductionFile, line, "area level {} is outside 1 to {}", row.区域等级限制,
               kTopAreaLevel);
      }
      if (row.消耗金币() < 0) report(kProductionFile, line, "cost {} is negative", row.消耗金币());
      // The value counts as a number of units only for technologies that count_limit knows; the
      // others have no limit and skip the test. A value equal to the limit passes.
      if (const auto limit = count_limit(*tech); limit && row.数值 > static_cast<float>(*limit)) {
        report(kProductionFile, line, "{} {} is more than the map holds ({})", row.科技名, row.数值,
               *limit);
      }
    }
  }

  // Walks the vocabulary's technologies and not the rows, so that a technology without a single
  // row is noticed too.
  void check_levels_and_caps() {
    for (Tech area : kAreas) {
      for (Tech tech : techs_of(area)) check_technology(area, tech);
    }
  }

  void check_tasks() {
    std::map<std::int32_t, std::int32_t> first_line_of_id;
    const auto& tasks = 任务配置表::任务列表();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      const 任务定义& task = tasks[i];
      const std::int32_t line = line_of(task_lines_, i);
      if (const auto [at, fresh] = first_line_of_id.try_emplace(task.id, line); !fresh) {
        report(kTaskFile, line, "id {} is already used on line {}", task.id, at->second);
      }
      const auto area = tech_named(task.area);
      if (!area || !is_area(*area)) {
        report(kTaskFile, line, "\"{}\" is not an area", task.area);
        continue;
      }
      const auto tech = tech_named(task.target);
      if (!tech || is_area(*tech) || area_of(*tech) != *area) {
        report(kTaskFile, line, "\"{}\" is not a technology of {}", task.target, task.area);
        continue;
      }
      // A negative index becomes a very large number in the cast, so it cannot match a list
      // position and is reported as well.
      if (static_cast<std::size_t>(task.targetIndex) != list_position(*tech)) {
        report(kTaskFile, line, "targetIndex {} should be {}, the place of {} in the {} list",
               task.targetIndex, list_position(*tech), task.target, task.area);
      }
      // A technology without any cap has top 0, so every level asked of it is reported.
      const std::int32_t top = top_level(*area, *tech);
      if (task.targetParams < 1 || task.targetParams > top) {
        report(kTaskFile, line, "level {} of {} cannot be reached (1 to {})", task.targetParams,
               task.target, top);
      }
      if (task.reward < 0) report(kTaskFile, line, "reward {} is negative", task.reward);
    }
  }

  // Every manager has a row for each level from 0 (not hired) to its top, of its own area; a
  // level never gives less than the one before, and every level below the top has a price.
  void check_staff() {
    const auto& rows = 员工配置表::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const 员工定义& row = rows[i];
      const std::int32_t line = line_of(staff_lines_, i);
      const auto staff = staff_named(row.员工);
      if (!staff) {
        report(kStaffFile, line, "\"{}\" is not a manager", row.员工);
        continue;
      }
      if (const std::string_view area = name(area_of(*staff)); row.区域名称 != area)
        report(kStaffFile, line, "{} works in {}, not {}", row.员工, area, row.区域名称);
      if (row.等级 < 0) report(kStaffFile, line, "level {} is negative", row.等级);
      if (员工配置表::row(*staff, row.等级) != &row && row.等级 >= 0)
        report(kStaffFile, line, "level {} of {} is given twice", row.等级, row.员工);
      if (row.数值 < 0) report(kStaffFile, line, "value {} is negative", row.数值);
      if (row.离线加成 < 0) report(kStaffFile, line, "away pay {} is negative", row.离线加成);
      if (row.消耗金币 < 0) report(kStaffFile, line, "price {} is negative", row.消耗金币);
    }
    // The first loop judges rows one by one; this one walks the levels of each manager to find
    // gaps, which belong to no row and are therefore reported without a line.
    for (Staff staff : kStaff) {
      const std::int32_t top = 员工配置表::top_level(staff);
      if (top < 1) {
        report(kStaffFile, 0, "{} has no level to hire", name(staff));
        continue;
      }
      const 员工定义* before = nullptr;
      for (std::int32_t level = 0; level <= top; ++level) {
        const 员工定义* row = 员工配置表::row(staff, level);
        if (!row) {
          report(kStaffFile, 0, "{} has no row for level {} (its top is {})", name(staff), level,
                 top);
          continue;
        }
        // The comparison is with the last level that has a row, so a gap does not hide a drop.
        // With level 2 missing and values 5, 4 at levels 1 and 3, level 3 is reported against
        // level 1.
        if (before && row->数值 < before->数值)
          report(kStaffFile, 0, "{} gives less at level {} ({}) than at level {} ({})",
                 name(staff), level, row->数值, before->等级, before->数值);
        // A row's price pays for the next level, so the price on level 0 is the hire and the top
        // row needs none.
        if (level < top && row->消耗金币 <= 0)
          report(kStaffFile, 0, "{} has no price for level {}", name(staff), level + 1);
        before = row;
      }
    }
  }

  void check_seasons() {
    const auto& s = 赛季配置表::settings();
    // The order must match kNames, because the loop below takes the name of a missing setting by
    // its position.
    const std::array<std::optional<float>, 4> values = {s.开放星级, s.名望单位, s.名望指数,
                                                        s.名望加成};
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!values[i]) report(kSeasonFile, 0, "\"{}\" is not set", 赛季配置表::kNames[i]);
    if (s.开放星级 && (*s.开放星级 < 1 || *s.开放星级 > kTopStars))
      report(kSeasonFile, 0, "开放星级 {} is outside 1 to {}", *s.开放星级, kTopStars);
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // reported too. The two checks after it do the same.
    if (s.名望单位 && !(*s.名望单位 > 0))
      report(kSeasonFile, 0, "名望单位 {} is not above 0", *s.名望单位);
    if (s.名望指数 && !(*s.名望指数 > 0 && *s.名望指数 <= 1))
      report(kSeasonFile, 0, "名望指数 {} is outside (0, 1]", *s.名望指数);
    if (s.名望加成 && !(*s.名望加成 >= 0))
      report(kSeasonFile, 0, "名望加成 {} is negative", *s.名望加成);
  }

  // Moves the list out, so it belongs at the end, after the last check.
  std::vector<std::string> take() { return std::move(problems_); }

  // The order decides which problem comes first, and ConfigParser::LoadAll logs only the first one
  // in full and counts the rest.
  void check_all() {
    check_rows();
    check_levels_and_caps();
    check_tasks();
    check_staff();
    check_seasons();
  }

 private:
  // The line of the i-th row, 0 (no line) for tables loaded without their lines.
  static std::int32_t line_of(const std::vector<std::int32_t>& lines, std::size_t i) {
    return i < lines.size() ? lines[i] : 0;
  }

  void push(const platform::engine::ResourceStore& resources,
            std::unique_ptr<Common::ConfigParserBase> table, const char* path, const char* file) {
    std::string reason;
    auto text = resources.try_load_text(path, &reason);
    if (!text) {
      problems_.push_back(fmt::format("{}: {}", file, reason));
      missing_ = true;
    }
    // The table is registered even without its text; it then loads no rows, and the other tables
    // still report their row errors.
    Common::ConfigParserManager::Push(std::move(table), std::move(text), file);
  }

  // One problem: the file, the line when a row is at fault (0 for none), the text.
  template <class... Args>
  void report(const char* file, std::int32_t line, fmt::format_string<Args...> format,
              Args&&... args) {
    std::string place = line > 0 ? fmt::format("{}: {}: ", file, line) : fmt::format("{}: ", file);
    problems_.push_back(place + fmt::format(format, std::forward<Args>(args)...));
  }

  std::optional<std::int32_t> count_limit(Tech tech) const {
    switch (tech) {
      case Tech::人工数量:
        return limits_.harvesters;
      case Tech::叉车数量:
        return limits_.forklifts;
      case Tech::货车数量:
        return limits_.trucks;
      default:
        return std::nullopt;
    }
  }

  // The highest cap the technology reaches at any area level.
  static std::int32_t top_level(Tech area, Tech tech) {
    std::int32_t top = 0;
    for (std::int32_t a = 1; a <= kTopAreaLevel; ++a) {
      if (const auto* row = 生产配置表::GetDef_2(name(area), name(tech), a)) {
        top = std::max(top, row->等级上限);
      }
    }
    return top;
  }

  // Works in two walks: the first goes through the area levels to check the caps and find the
  // highest, the second checks that each technology level up to that cap has a row. Problems here
  // concern missing or conflicting rows, so they carry no line.
  void check_technology(Tech area, Tech tech) {
    const std::string_view area_name = name(area);
    const std::string_view tech_name = name(tech);
    // A locked technology has caps from the area level its level-0 row names.
    std::int32_t first_area_level = 1;
    if (starts_locked(tech)) {
      const 生产定义* locked = 生产配置表::GetDef(area_name, tech_name, 0);
      if (!locked) {
        report(kProductionFile, 0, "{} starts locked and has no row for level 0", tech_name);
        // Without the level-0 row there is no area level to start from, so the remaining checks of
        // this technology are skipped.
        return;
      }
      // Outside 1 to the top it is a row problem of its own; the walk stays within them.
      first_area_level = std::clamp(locked->区域等级限制, 1, kTopAreaLevel);
    }
    std::int32_t previous_cap = 0;
    for (std::int32_t a = first_area_level; a <= kTopAreaLevel; ++a) {
      const 生产定义* cap = 生产配置表::GetDef_2(area_name, tech_name, a);
      if (!cap) {
        report(kProductionFile, 0, "{} has no row at area level {} (its cap there)", tech_name, a);
        continue;
      }
      if (cap->等级上限 < previous_cap) {
        report(kProductionFile, 0,
               "{} has cap {} at area level {}, below the cap {} of the level before", tech_name,
               cap->等级上限, a, previous_cap);
      }
      // Keeping the maximum means a drop does not become the new measure: caps 5, 3, 4 report both
      // 3 and 4 against 5, and the second walk still runs up to 5.
      previous_cap = std::max(previous_cap, cap->等级上限);
    }
    // A cap past what the game indexes would make this walk, and its lines, endless.
    if (previous_cap >= static_cast<std::int32_t>(生产配置表::kDenseLevels)) {
      report(kProductionFile, 0, "{} has cap {}, more levels than a technology holds ({})",
             tech_name, previous_cap, 生产配置表::kDenseLevels - 1);
      return;
    }
    // A technology that starts locked needs its level-0 row; any other starts at level 1, and with
    // a cap of 0 the loop does not run at all.
    const std::int32_t first_level = starts_locked(tech) ? 0 : 1;
    for (std::int32_t level = first_level; level <= previous_cap; ++level) {
      if (!生产配置表::row(tech, level)) {
        report(kProductionFile, 0, "{} has no row for level {} (its cap reaches {})", tech_name,
               level, previous_cap);
      }
    }
  }

  TableLimits limits_;
  std::vector<std::int32_t> production_lines_;
  std::vector<std::int32_t> task_lines_;
  std::vector<std::int32_t> staff_lines_;
  std::vector<std::string> problems_;
  bool missing_ = false;
};

}  // namespace

// Row errors come first in the result, followed by the checks. A bad row does not stop those
// checks, so it can appear twice: once as unreadable and again as a missing level.
std::vector<std::string> validate_tables(const platform::engine::ResourceStore& resources,
                                         const TableLimits& limits) {
  Checker checker(limits);
  checker.load(resources);
  // Without both files every row-level check would only repeat that a file is missing.
  if (!checker.missing()) checker.check_all();
  return checker.take();
}

// Reads the tables already in place and changes none of them; it must run after a load, as empty
// tables would be reported as full of gaps.
std::vector<std::string> check_loaded_tables(const TableLimits& limits) {
  Checker checker(limits);
  checker.check_all();
  return checker.take();
}

}  // namespace data
