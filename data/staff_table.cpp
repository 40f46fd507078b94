/*
 * Maps managers to names and areas, and files staff rows by manager and level. Rows are kept in
 * file order, while by_level holds positions in that list, so lookups need no search.
 */
#include "data/staff_table.hpp"

namespace data {

namespace {

// The order here and in kAreaOf must follow the Staff enum, since both arrays are read by its
// index and staff_named casts a position back to it.
constexpr std::array<std::string_view, kStaffCount> kNames = {"种植区经理", "生产区经理",
                                                              "管理区经理"};
constexpr std::array<Tech, kStaffCount> kAreaOf = {Tech::种植区, Tech::生产区, Tech::管理区};

}  // namespace

std::string_view name(Staff staff) {
  return kNames[index(staff)];
}

std::optional<Staff> staff_named(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<Staff>(i);
  return std::nullopt;
}

Tech area_of(Staff staff) {
  return kAreaOf[index(staff)];
}

}  // namespace data

// Levels are filed in a dense array; a level past this is a typing slip, kept out of it.
static constexpr std::int32_t kMostLevels = 1000;

void 员工配置表::ReadOneLine() {
  员工定义 row;
  row.员工 = ReadString();
  row.区域名称 = ReadString();
  row.等级 = ReadNumber();
  row.数值 = ReadFloat();
  row.离线加成 = ReadFloat();
  row.消耗金币 = ReadLong();
  const auto staff = data::staff_named(row.员工);
  // The row is kept even when it cannot be indexed, so that the table check can still report it.
  per_game().rows.push_back(std::move(row));
  const 员工定义& kept = per_game().rows.back();
  if (!staff || kept.等级 < 0 || kept.等级 > kMostLevels) return;  // the table check says why
  auto& levels = per_game().by_level[data::index(*staff)];
  const auto slot = static_cast<std::size_t>(kept.等级);
  if (levels.size() <= slot) levels.resize(slot + 1, -1);
  // A position is stored because the vector may move its rows as it grows. Rows for levels 0 and 3
  // give 0, -1, -1, 1; a later duplicate changes nothing.
  if (levels[slot] < 0) levels[slot] = static_cast<std::int32_t>(per_game().rows.size() - 1);
}

void 员工配置表::OnReset() {
  reset();
}

const 员工定义* 员工配置表::row(data::Staff staff, std::int32_t level) {
  const auto& levels = per_game().by_level[data::index(staff)];
  if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return nullptr;
  const std::int32_t at = levels[static_cast<std::size_t>(level)];
  return at < 0 ? nullptr : &per_game().rows[static_cast<std::size_t>(at)];
}

// A manager with only level 0 gives 0 as well, the same as one without rows.
std::int32_t 员工配置表::top_level(data::Staff staff) {
  const auto& levels = per_game().by_level[data::index(staff)];
  return levels.empty() ? 0 : static_cast<std::int32_t>(levels.size()) - 1;
}

void 员工配置表::reset() {
  per_game().rows.clear();
  for (auto& levels : per_game().by_level) levels.clear();
}
