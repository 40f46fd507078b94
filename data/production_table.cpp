/*
 * Files each production row once and lets several indexes point at it, so that lookups by
 * technology level, by area level or in file order share the same row objects. ReadOneLine reads a
 * whole row before it files anything, so a row that fails leaves no trace. Where two rows claim
 * the same key, the lookups return the one that came first in the file. The row pointers handed
 * out stay valid until reset drops the rows.
 */
#include "data/production_table.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/log.hpp"

// The division cuts off the rest: 1,999 gives "1k", 2,500,000 gives "2m" and 2,147,483,647 gives
// "2m+". Costs up to 999, negative ones included, are written in full.
std::string 生产定义::消耗金币文本() const {
  const std::int64_t cost = _消耗金币;
  if (cost <= 999) return std::to_string(cost);
  if (cost <= 999'999) return fmt::format("{}k", cost / 1'000);
  if (cost <= 999'999'999) return fmt::format("{}m", cost / 1'000'000);
  return fmt::format("{}m+", cost / 1'000'000'000);
}

void 生产配置表::ReadOneLine() {
  生产定义 row;
  const std::string area = ReadString();
  row.科技名 = ReadString();
  row.描述 = ReadString();
  row.等级 = ReadNumber();
  row.数值 = ReadFloat();
  row.消耗金币(ReadNumber());
  row.等级上限 = ReadNumber();
  row.区域名称限制 = ReadString();
  row.区域等级限制 = ReadNumber();

  // The indexes keep pointers to this element. A deque does not move its elements when it grows at
  // the end; a vector would, and would leave them dangling.
  const 生产定义& kept = per_game().rows.emplace_back(std::move(row));
  per_game().info_list[area][kept.科技名].push_back(&kept);

  LevelRows& same_area_level = per_game().infos_1[area][kept.科技名][kept.区域等级限制];
  const bool level_filed = std::any_of(same_area_level.begin(), same_area_level.end(),
                                       [&](const auto& entry) { return entry.first == kept.等级; });
  // A repeated level within one area level is not filed again, so front() stays the first row in
  // the file, which GetDef_2 returns.
  if (!level_filed) same_area_level.emplace_back(kept.等级, &kept);

  // try_emplace keeps an existing entry, and the dense array is written only for a new one, so
  // both name the same row for a level.
  if (per_game().infos_2[area][kept.科技名].try_emplace(kept.等级, &kept).second) file_dense(area, kept);

  log_.info("区域名称 {} 科技名 {}  等级 {}", area, kept.科技名, kept.等级);
}

void 生产配置表::file_dense(std::string_view area, const 生产定义& row) {
  const auto tech = data::tech_named(row.科技名);
  if (!tech || data::is_area(*tech) || data::name(data::area_of(*tech)) != area) return;
  if (row.等级 < 0 || static_cast<std::size_t>(row.等级) >= kDenseLevels) return;
  auto& rows = per_game().by_level[data::index(*tech)];
  const auto slot = static_cast<std::size_t>(row.等级);
  // The array grows just far enough for the slot filled next: levels 1 and then 4 leave slots 0, 2
  // and 3 null.
  if (rows.size() <= slot) rows.resize(slot + 1, nullptr);
  rows[slot] = &row;
}

// The last slot is always filled, because the array grows only to take a row, so the top is size
// minus one. Only the low end has to be searched for.
std::optional<std::pair<std::int32_t, std::int32_t>> 生产配置表::level_range(data::Tech tech) {
  const auto& rows = per_game().by_level[data::index(tech)];
  const auto first = std::find_if(rows.begin(), rows.end(), [](const auto* row) { return row; });
  if (first == rows.end()) return std::nullopt;
  return std::pair{static_cast<std::int32_t>(first - rows.begin()),
                   static_cast<std::int32_t>(rows.size() - 1)};
}

void 生产配置表::OnReset() {
  per_game().infos_1.clear();
}

// The indexes hold pointers into rows, so they have to be emptied together with it.
void 生产配置表::reset() {
  per_game().infos_1.clear();
  per_game().infos_2.clear();
  per_game().info_list.clear();
  for (auto& rows : per_game().by_level) rows.clear();
  per_game().rows.clear();
}

namespace {

// The entry of a technology of an area in one of the indexes; nullptr when either is missing.
template <class Index>
const auto* technology_entry(const Index& index, std::string_view area_name,
                             std::string_view tech_name) {
  using Entry = typename Index::mapped_type::mapped_type;
  const auto area = index.find(area_name);
  // The cast gives this return the same type as the last one, which the deduced return type
  // requires.
  if (area == index.end()) return static_cast<const Entry*>(nullptr);
  const auto tech = area->second.find(tech_name);
  return tech == area->second.end() ? nullptr : &tech->second;
}

// The first of the technology's rows in file order that matches. The game only asks about
// the three areas; an area the table lacks finds nothing.
template <class Match>
const 生产定义* first_in_file_order(std::string_view area_name, std::string_view tech_name,
                                    Match match) {
  const auto* rows = technology_entry(生产配置表::InfoList(), area_name, tech_name);
  if (!rows) return nullptr;
  const auto found =
      std::find_if(rows->begin(), rows->end(), [&](const 生产定义* row) { return match(*row); });
  return found == rows->end() ? nullptr : *found;
}

}  // namespace

const 生产定义* 生产配置表::GetDef(std::string_view 区域名称, std::string_view 科技名,
                                   std::int32_t 当前科技等级) {
  const auto* levels = technology_entry(per_game().infos_2, 区域名称, 科技名);
  if (!levels) return nullptr;
  const auto row = levels->find(当前科技等级);
  return row == levels->end() ? nullptr : row->second;
}

// Returns the first row filed for the area level, whatever its technology level.
const 生产定义* 生产配置表::GetDef_2(std::string_view 区域名称, std::string_view 科技名,
                                     std::int32_t 当前区域等级) {
  const auto* area_levels = technology_entry(per_game().infos_1, 区域名称, 科技名);
  if (!area_levels) return nullptr;
  const auto rows = area_levels->find(当前区域等级);
  if (rows == area_levels->end() || rows->second.empty()) return nullptr;
  return rows->second.front().second;
}

const 生产定义* 生产配置表::通过科技等级查找(std::string_view 区域名称, std::string_view 科技名,
                                             std::int32_t 科技等级) {
  return first_in_file_order(区域名称, 科技名,
                             [&](const 生产定义& row) { return row.等级 == 科技等级; });
}

const 生产定义* 生产配置表::通过区域等级查找(std::string_view 区域名称, std::string_view 科技名,
                                             std::int32_t 当前区域等级) {
  return first_in_file_order(区域名称, 科技名,
                             [&](const 生产定义& row) { return row.区域等级限制 == 当前区域等级; });
}

const 生产定义* 生产配置表::精准查找(std::string_view 区域名称, std::string_view 科技名,
                                     std::int32_t 当前区域等级, std::int32_t 科技等级) {
  return first_in_file_order(区域名称, 科技名, [&](const 生产定义& row) {
    return row.区域等级限制 == 当前区域等级 && row.等级 == 科技等级;
  });
}
