#pragma once
// The staff table: one row per level of each manager, read like the production table. A
// manager belongs to an area; level 0 is "not hired" and its price is the hire. What a row's
// value does is the manager's own (player/staff.hpp): a share more on every sale, or minutes
// more that the time away pays for; its away pay is a share more on what each minute away pays.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"
#include "data/vocabulary.hpp"

namespace data {

// In the order the staff page lists them, one for each area.
enum class Staff : std::uint8_t { 种植区经理, 生产区经理, 管理区经理 };
inline constexpr std::size_t kStaffCount = 3;
inline constexpr std::array<Staff, kStaffCount> kStaff = {Staff::种植区经理, Staff::生产区经理,
                                                          Staff::管理区经理};

constexpr std::size_t index(Staff staff) {
  return static_cast<std::size_t>(staff);
}
std::string_view name(Staff staff);
std::optional<Staff> staff_named(std::string_view name);
Tech area_of(Staff staff);

}  // namespace data

class 员工定义 {
 public:
  std::string 员工;
  std::string 区域名称;
  std::int32_t 等级 = 0;
  float 数值 = 0;           // the effect at this level
  float 离线加成 = 0;       // per cent more that each minute away pays, at this level
  std::int64_t 消耗金币 = 0;  // the price of the next level (the hire at level 0)
};

class 员工配置表 : public Common::ConfigParserBase {
 public:
  void ReadOneLine() override;
  void OnReset() override;

  // The row of a manager at a level; none past the table.
  static const 员工定义* row(data::Staff staff, std::int32_t level);
  // The highest level a manager's rows reach; 0 without rows.
  static std::int32_t top_level(data::Staff staff);
  // Every row read, in file order.
  static const std::vector<员工定义>& rows() { return per_game().rows; }

  static void reset();

 private:
  // One running game's rows and index (platform/engine/game_state.hpp).
  struct PerGame {
    std::vector<员工定义> rows;
    // By manager, by level: the index of the first row filed for it (-1 for none).
    std::array<std::vector<std::int32_t>, data::kStaffCount> by_level;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
};
