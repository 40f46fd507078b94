#include "ui/technology_values.hpp"

#include <fmt/format.h>

#include "data/production_table.hpp"
#include "player/game_global.hpp"

namespace tech_values {

namespace {

// The same multiplier the factory applies to the harvest's row value.
constexpr float kHarvestSeconds = 7;

std::string shown(data::Tech tech, float value) {
  using data::Tech;
  switch (tech) {
    case Tech::采集速度:
      return fmt::format("{:.1f}s", value * kHarvestSeconds);
    case Tech::生长时间:
      return GameGlobal::金币文本(value) + "s";
    case Tech::搅拌机:
      return value > 0 ? "On" : "Off";
    case Tech::牛奶巧克力:
      return "+" + GameGlobal::金币文本(value);
    default:
      return GameGlobal::金币文本(value);
  }
}

const 生产定义* row_at(data::Tech tech, std::int32_t level) {
  return level < 0 ? nullptr : 生产配置表::row(tech, level);
}

}  // namespace

std::string value_at(data::Tech tech, std::int32_t level) {
  const 生产定义* row = row_at(tech, level);
  return row ? shown(tech, row->数值) : std::string();
}

std::string current_and_next(data::Tech tech, std::int32_t level, bool can_rise) {
  const std::string next = can_rise ? value_at(tech, level + 1) : std::string();
  if (level <= 0) return next.empty() ? std::string() : std::string(kArrow.substr(2)) + next;
  const std::string now = value_at(tech, level);
  return next.empty() ? now : now + std::string(kArrow) + next;
}

}  // namespace tech_values
