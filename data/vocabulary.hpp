#pragma once
// The game's area and technology names. They key the production table and the player's
// technology levels; code that runs every frame uses the index, the stored form and the
// screens use the names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace data {

// In the order a new player's record lists them.
enum class Tech : std::uint8_t {
  种植区,
  生产区,
  管理区,
  采集速度,
  人工数量,
  叉车容量,
  叉车数量,
  生长时间,
  货车容量,
  货车数量,
  生产线1,
  生产线2,
  生产线3,
  牛奶巧克力,
  搅拌机,
  商品售价,
  工人移动速度,
  叉车移动速度,
  卡车移动速度,
};

inline constexpr std::size_t kTechCount = 19;
// An area's level runs from 1 to this.
inline constexpr std::int32_t kTopAreaLevel = 10;
inline constexpr std::array<Tech, 3> kAreas = {Tech::种植区, Tech::生产区, Tech::管理区};

constexpr std::size_t index(Tech tech) {
  return static_cast<std::size_t>(tech);
}

std::string_view name(Tech tech);
std::optional<Tech> tech_named(std::string_view name);

constexpr bool is_area(Tech tech) {
  return index(tech) < kAreas.size();
}

// The area a technology belongs to; an area belongs to itself.
Tech area_of(Tech tech);

// An area's technologies in the order of its list on the main screen (a task's targetIndex
// counts in this order); empty for a technology.
std::span<const Tech> techs_of(Tech area);

// The position of a technology in its area's list.
std::size_t list_position(Tech tech);

// Technologies that start locked at level 0; their cap counts 0 where the table has no row.
constexpr bool starts_locked(Tech tech) {
  return tech == Tech::生产线2 || tech == Tech::生产线3 || tech == Tech::搅拌机 ||
         tech == Tech::牛奶巧克力;
}

}  // namespace data
