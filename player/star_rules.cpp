/*
 * Decides how many stars a record deserves by testing each rule against its present state.
 * rule_holds is the single test; the count, the catch-up and the next-star lookup all build on it.
 * Only catch_up_stars writes to the record.
 */
#include "player/star_rules.hpp"

#include <algorithm>
#include <array>

#include "player/player_data.hpp"

namespace player {

namespace {

// The order sets which star next_star_rule names first, but not the count: with all areas at 10
// and a facility still locked, the first, second and fourth rules hold, giving at least 3 stars,
// while the third is named next.
constexpr std::array kRules = {
    StarRule{StarRule::Kind::every_area_at, 4},
    StarRule{StarRule::Kind::every_area_at, 7},
    StarRule{StarRule::Kind::every_facility},
    StarRule{StarRule::Kind::every_area_at, 10},
    StarRule{StarRule::Kind::whole_factory},
};

}  // namespace

std::span<const StarRule> star_rules() {
  return kRules;
}

bool rule_holds(const StarRule& rule, const PlayerData& record) {
  switch (rule.kind) {
    case StarRule::Kind::every_area_at:
      return std::all_of(data::kAreas.begin(), data::kAreas.end(), [&](data::Tech area) {
        // An area the record lacks reads as level 0 and so fails the rule.
        return record.科技数据.level(area) >= rule.area_level;
      });
    case StarRule::Kind::every_facility:
      return record.其他设施全部解锁();
    case StarRule::Kind::whole_factory:
      return record.工厂全部满级();
  }
  return false;
}

std::int32_t stars_earned(const PlayerData& record) {
  return static_cast<std::int32_t>(std::count_if(
      kRules.begin(), kRules.end(), [&](const StarRule& rule) { return rule_holds(rule, record); }));
}

bool catch_up_stars(PlayerData& record) {
  const std::int32_t earned = stars_earned(record);
  if (earned <= record.当前星级) return false;
  record.当前星级 = earned;
  return true;
}

const StarRule* next_star_rule(const PlayerData& record) {
  for (const StarRule& rule : kRules)
    if (!rule_holds(rule, record)) return &rule;
  return nullptr;
}

}  // namespace player
