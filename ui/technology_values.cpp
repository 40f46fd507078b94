/*
 * Looks up the production table's row for a technology and level and turns its value into display
 * text, with the format chosen by technology. current_and_next() joins two such texts; an empty
 * next text leaves the arrow out.
 */
#include "ui/technology_values.hpp"

#include <fmt/format.h>

#include "data/production_table.hpp"
#include "ui/screen_numbers.hpp"

namespace tech_values {

namespace {

// The same multiplier the factory applies to the harvest's row value.
constexpr float kHarvestSeconds = 7;

std::string word(const platform::ui::Strings& strings, std::string_view id,
                 std::string_view english) {
  const std::string* found = strings.find(id);
  return std::string(found ? std::string_view(*found) : english);
}

std::string shown(data::Tech tech, float value, const platform::ui::Strings& strings) {
  using data::Tech;
  switch (tech) {
    case Tech::采集速度:
      // A row value of 0.5 gives 0.5 * 7, written "3.5s".
      return fmt::format("{:.1f}s", value * kHarvestSeconds);
    case Tech::生长时间:
      return screen_numbers::duration(value);
    case Tech::搅拌机:
      return value > 0 ? word(strings, "tech.value.on", "On")
                       : word(strings, "tech.value.off", "Off");
    case Tech::牛奶巧克力:
      return "+" + screen_numbers::quantity(value);
    default:
      return screen_numbers::quantity(value);
  }
}

const 生产定义* row_at(data::Tech tech, std::int32_t level) {
  // A negative level never reaches the table.
  return level < 0 ? nullptr : 生产配置表::row(tech, level);
}

}  // namespace

std::string value_at(data::Tech tech, std::int32_t level, const platform::ui::Strings& strings) {
  const 生产定义* row = row_at(tech, level);
  return row ? shown(tech, row->数值, strings) : std::string();
}

std::string current_and_next(data::Tech tech, std::int32_t level, bool can_rise,
                             const platform::ui::Strings& strings) {
  const std::string next = can_rise ? value_at(tech, level + 1, strings) : std::string();
  // The no-break space is two bytes in UTF-8, so substr(2) cuts the leading one and the text
  // starts at the arrow. At level 0 with a next value of "3" the row reads "→ 3".
  if (level <= 0) return next.empty() ? std::string() : std::string(kArrow.substr(2)) + next;
  const std::string now = value_at(tech, level, strings);
  return next.empty() ? now : now + std::string(kArrow) + next;
}

}  // namespace tech_values
