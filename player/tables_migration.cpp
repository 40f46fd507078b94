/*
 * Brings a record down to the current level tops, refunding the levels lost, and then raises its
 * stars. The stored version selects the prices used for the refund. Each change made is reported
 * as a line of text.
 */
#include "player/tables_migration.hpp"

#include <fmt/format.h>

#include <charconv>

#include "data/price_history.hpp"
#include "data/production_table.hpp"
#include "player/star_rules.hpp"

namespace player {

TablesCatchUp catch_up_with_tables(PlayerData& record, std::int32_t version) {
  TablesCatchUp out;
  for (std::size_t i = 0; i < data::kTechCount; ++i) {
    const auto tech = static_cast<data::Tech>(i);
    Technological* state = record.科技数据.find(tech);
    const auto range = 生产配置表::level_range(tech);
    // Areas are passed over, so an area's level is neither lowered nor refunded here.
    if (data::is_area(tech) || !state || !range || state->等级 <= range->second) continue;
    double paid = 0;
    // With a top of 10 and a record at 12, the prices of levels 11 and 12 are summed; a level
    // without a known price adds 0.
    for (std::int32_t level = range->second + 1; level <= state->等级; ++level)
      paid += static_cast<double>(价格记录表::price_paid(version, tech, level).value_or(0));
    out.changes.push_back(fmt::format(
        "\"{}\" was at level {}, above the tables' top {}; it comes down to it and {} is paid back",
        data::name(tech), state->等级, range->second, paid));
    // Lowered only after the loop and the message have read the old level.
    state->等级 = range->second;
    record.金币(record.金币() + paid);
    out.refunded += paid;
  }
  const std::int32_t stars = record.当前星级;
  // Runs after the levels are lowered, so the rules judge the record as it will be played.
  if (catch_up_stars(record))
    out.changes.push_back(fmt::format("the star rules give {} stars where the record held {}",
                                      record.当前星级, stars));
  return out;
}

std::int32_t stored_tables_version(const std::string* text) {
  std::int32_t version = 0;
  if (!text) return 价格记录表::kUnversioned;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, version);
  // The whole text must be a number of at least 1: "3x" stops before the end and counts as
  // unversioned, as does "0".
  if (error != std::errc() || at != end || version < 1) return 价格记录表::kUnversioned;
  return version;
}

}  // namespace player
