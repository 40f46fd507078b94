#pragma once
// The five stars and what earns each. A star is earned once its rule holds, whatever the order;
// each adds a lasting bonus to sales (player/chain_model.hpp). The count is caught up with the
// rules after every purchase and when a record is loaded, so a rule added by newer tables is
// paid to a player who already meets it; a count is never lowered.

#include <cstdint>
#include <span>
#include <string>

class PlayerData;

namespace player {

struct StarRule {
  enum class Kind { every_area_at, every_facility, whole_factory };
  Kind kind;
  std::int32_t area_level = 0;  // for every_area_at
};

std::span<const StarRule> star_rules();
bool rule_holds(const StarRule& rule, const PlayerData& record);
// How many of the rules hold.
std::int32_t stars_earned(const PlayerData& record);
// Raises the record's star count to what the rules give; true when it rose.
bool catch_up_stars(PlayerData& record);
// The first rule that does not hold yet, if any: what the star panel names as the next star.
const StarRule* next_star_rule(const PlayerData& record);

}  // namespace player
