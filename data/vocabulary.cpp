/*
 * Gives each Tech its stored name and its place in one of three area lists. The two name functions
 * convert through the enum's index; area_of searches the lists techs_of hands out, and
 * list_position builds on both.
 */
#include "data/vocabulary.hpp"

namespace data {

namespace {

// The order must match the enum's, since name() indexes this array by the enum's value.
constexpr std::array<std::string_view, kTechCount> kNames = {
    "种植区",   "生产区",       "管理区",       "采集速度",     "人工数量",
    "叉车容量", "叉车数量",     "生长时间",     "货车容量",     "货车数量",
    "生产线1",  "生产线2",      "生产线3",      "牛奶巧克力",   "搅拌机",
    "商品售价", "工人移动速度", "叉车移动速度", "卡车移动速度",
};

constexpr std::array<Tech, 5> kPlanting = {Tech::采集速度, Tech::人工数量, Tech::叉车容量,
                                           Tech::叉车数量, Tech::生长时间};
constexpr std::array<Tech, 6> kProduction = {Tech::货车容量, Tech::货车数量, Tech::生产线1,
                                             Tech::生产线2,  Tech::生产线3,  Tech::搅拌机};
// This order is the list's own, not the enum's: 牛奶巧克力 stands last here.
constexpr std::array<Tech, 5> kManagement = {Tech::商品售价, Tech::工人移动速度, Tech::叉车移动速度,
                                             Tech::卡车移动速度, Tech::牛奶巧克力};

}  // namespace

std::string_view name(Tech tech) {
  return kNames[index(tech)];
}

std::optional<Tech> tech_named(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text) return static_cast<Tech>(i);
  }
  return std::nullopt;
}

std::span<const Tech> techs_of(Tech area) {
  switch (area) {
    case Tech::种植区:
      return kPlanting;
    case Tech::生产区:
      return kProduction;
    case Tech::管理区:
      return kManagement;
    default:
      return {};
  }
}

Tech area_of(Tech tech) {
  if (is_area(tech)) return tech;
  for (Tech area : kAreas) {
    for (Tech member : techs_of(area)) {
      if (member == tech) return area;
    }
  }
  return tech;  // unreachable: every technology is in one list
}

// For example 搅拌机 is in 生产区 and gives 5. An area is not in its own list, so it gives 0.
std::size_t list_position(Tech tech) {
  auto list = techs_of(area_of(tech));
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == tech) return i;
  }
  return 0;
}

}  // namespace data
