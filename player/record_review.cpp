/*
 * Judges a decoded record against the tables and fixed limits. One walk, examine, sorts what it
 * finds: a value no repair could give a meaning refuses the record, while one merely missing or
 * out of range becomes a repair. Reviewing and repairing pass the same walk, so both follow the
 * same rules. Loading goes in order: decode, catch up with the tables, then review.
 */
#include "player/record_review.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config_parser.hpp"
#include "data/production_table.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "player/tables_migration.hpp"

namespace player {

namespace {

using data::Tech;

// No boost of the game raises a speed by more than this.
constexpr float kHighestBoost = 2.0f;

// The top itself is allowed: a 办公室装饰等级 of 3 comes down to 1, and 1 stays.
struct Count {
  const char* name;
  std::int32_t PlayerData::*member;
  std::int32_t top;
};
constexpr Count kCounts[] = {
    {"奶厂解锁牛等级", &PlayerData::奶厂解锁牛等级, 2},
    {"晾晒场电池组等级", &PlayerData::晾晒场电池组等级, 2},
    {"办公室装饰等级", &PlayerData::办公室装饰等级, 1},
    {"前台装饰等级", &PlayerData::前台装饰等级, 1},
    {"巧克力店装饰等级", &PlayerData::巧克力店装饰等级, 1},
    // Stars past the top are shown as every star with the bars past their end.
    {"当前星级", &PlayerData::当前星级, std::numeric_limits<std::int32_t>::max()},
};

struct Boost {
  const char* name;
  float PlayerData::*member;
};
constexpr Boost kBoosts[] = {
    {"采集加速比例", &PlayerData::采集加速比例},
    {"叉车加速比例", &PlayerData::叉车加速比例},
    {"货车加速比例", &PlayerData::货车加速比例},
};

// Tables that failed their check say nothing about what a record may hold: nothing is lowered
// or dropped against them.
bool tables_to_judge_by() {
  return !ConfigParser::failed_check();
}

std::optional<std::pair<std::int32_t, std::int32_t>> levels_of(Tech tech) {
  // Areas have fixed limits, so they are judged even when the tables failed their check. For other
  // technologies nullopt means the level is not held to a range.
  if (data::is_area(tech)) return std::pair{1, data::kTopAreaLevel};
  if (!tables_to_judge_by()) return std::nullopt;
  auto range = 生产配置表::level_range(tech);
  // Not yet opened is a level of its own, with or without a row.
  if (range && data::starts_locked(tech)) range->first = 0;
  return range;
}

// Walks the record once; with `fix` it also puts right what it lists as repairs.
void examine(const PlayerData& r, PlayerData* fix, RecordReview& review) {
  // Only the first reason is kept, but the walk goes on and still lists repairs.
  const auto refuse = [&](std::string why) {
    if (review.refusal.empty()) review.refusal = std::move(why);
  };
  const auto repair = [&](std::string what) { review.repairs.push_back(std::move(what)); };

  const double money = r.金币();
  // A NaN is not below 0, so the finite test is what catches it.
  if (!std::isfinite(money) || money < 0)
    refuse(fmt::format("its money ({}) is not an amount of 0 or more", money));

  for (std::size_t i = 0; i < data::kTechCount; ++i) {
    const Tech tech = static_cast<Tech>(i);
    const std::string_view name = data::name(tech);
    const Technological* state = r.科技数据.find(tech);
    if (!state) {
      const Technological start = PlayerData::initial_state(tech);
      repair(fmt::format("it lacked the technology \"{}\", which gets a new player's level {}",
                         name, start.等级));
      if (fix) fix->科技数据.emplace(name, start);
      continue;
    }
    const std::int32_t level = state->等级;
    // Tested before the range, so a negative level is refused even without tables to judge by and
    // is never lifted to the first level.
    if (level < 0) {
      refuse(fmt::format("the level of \"{}\" is {}", name, level));
      continue;
    }
    const auto range = levels_of(tech);
    if (!range) continue;
    // Both ends of the range are allowed: with 1 to 10, level 12 becomes 10 and level 0 becomes 1.
    std::int32_t kept = level;
    if (level > range->second) {
      kept = range->second;
      repair(fmt::format("the level {} of \"{}\" is above the tables' top, {}; it comes down to it",
                         level, name, kept));
    } else if (level < range->first) {
      kept = range->first;
      repair(fmt::format("the level {} of \"{}\" is below its first, {}; it gets that", level, name,
                         kept));
    }
    // fix has to hold the same technologies as r, since the result of find is dereferenced here.
    if (fix && kept != level) fix->科技数据.find(tech)->等级 = kept;
  }

  for (const Count& count : kCounts) {
    const std::int32_t value = r.*count.member;
    if (value < 0) {
      refuse(fmt::format("\"{}\" is {}", count.name, value));
    } else if (value > count.top) {
      repair(fmt::format("\"{}\" is {}, above its top {}; it comes down to it", count.name, value,
                         count.top));
      if (fix) fix->*count.member = count.top;
    }
  }

  for (const Boost& boost : kBoosts) {
    const float value = r.*boost.member;
    // Phrased as what is allowed, so that a NaN, which fails both comparisons, goes back to 1 as
    // well.
    if (value >= 1 && value <= kHighestBoost) continue;
    repair(
        fmt::format("the boost \"{}\" is {}, out of reach; it goes back to 1", boost.name, value));
    if (fix) fix->*boost.member = 1;
  }
}

}  // namespace

RecordReview review_record(const PlayerData& record) {
  return review_with<PlayerData>(examine, record);
}

void repair_record(PlayerData& record) {
  repair_with<PlayerData>(examine, record);
}

StoredRecord read_stored_record(std::string_view text, std::optional<std::int32_t> tables_version) {
  StoredRecord out;
  auto decoded = decode_record(text, &out.error);
  if (!decoded) return out;
  std::vector<std::string> caught_up;
  // Catching up needs a known version, tables that passed their check and a record that is not
  // refused; otherwise the record goes to the review as decoded.
  if (tables_version && tables_to_judge_by() && review_record(*decoded).usable())
    caught_up = catch_up_with_tables(*decoded, *tables_version).changes;
  out.record = reviewed<PlayerData>(std::move(decoded), examine, "record", out.repairs, out.error);
  // The catch-up ran before the review, so its changes lead the list, and they are reported only
  // when a record comes out.
  if (out.record) out.repairs.insert(out.repairs.begin(), caught_up.begin(), caught_up.end());
  return out;
}

}  // namespace player
