/*
 * Reads what the managers are worth from the staff table at the level the career holds. The values
 * and bonuses go through hired_row, whose null becomes zero, so an unhired manager adds nothing.
 * staff_price skips that check, so that a manager not yet hired has a price too.
 */
#include "player/staff.hpp"

#include "player/game_global.hpp"

namespace player {

namespace {

// The row of a hired manager's level; none while not hired or past the table.
const 员工定义* hired_row(const Career& career, data::Staff staff) {
  return career.hired(staff) ? 员工配置表::row(staff, career.level(staff)) : nullptr;
}

}  // namespace

float staff_value(const Career& career, data::Staff staff) {
  const 员工定义* row = hired_row(career, staff);
  return row ? row->数值 : 0.0f;
}

std::optional<double> staff_price(const Career& career, data::Staff staff) {
  const std::int32_t level = career.level(staff);
  // The price sits in the current level's row, so the top level must be ruled out first.
  if (level >= 员工配置表::top_level(staff)) return std::nullopt;
  const 员工定义* row = 员工配置表::row(staff, level);
  if (!row) return std::nullopt;
  return static_cast<double>(row->消耗金币);
}

double staff_sale_bonus(const Career& career) {
  // Per cents are added, not compounded: 5 and 7 give 0.12.
  return (staff_value(career, data::Staff::种植区经理) +
          staff_value(career, data::Staff::生产区经理)) /
         100.0;
}

double away_pay_bonus(const Career& career) {
  const 员工定义* row = hired_row(career, data::Staff::管理区经理);
  return row ? row->离线加成 / 100.0 : 0.0;
}

double offline_cap_minutes(const Career& career) {
  return GameGlobal::离线最大时长 + staff_value(career, data::Staff::管理区经理);
}

}  // namespace player
