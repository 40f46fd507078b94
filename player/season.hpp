#pragma once
// A new season: once the factory has earned enough stars, the player may sell it and start
// again from the first level, keeping the fame that selling it brings. Fame is a fractional
// power of all the money earned (the season table), so it keeps growing, ever slower; each
// point adds to every earning of every later season. What a new season keeps: the fame, the
// seasons played, the managers and their levels, the boosts now running, the tutorial done
// and the time of the last presence. Everything else of the record starts as a new player's.

#include <cstdint>

#include "player/career.hpp"
#include "player/player_data.hpp"

namespace player {

// The fame that `earned` in all brings; 0 while the season table lacks its numbers.
std::int32_t fame_for(double earned);
// What selling the factory now adds to the fame claimed so far (never below 0: a table that
// now counts less takes nothing away).
std::int32_t fame_to_gain(const Career& career);
// What every earning is multiplied by for an amount of fame.
double fame_multiplier(std::int32_t fame);
// Fame and managers together: what every sale, reward and gift is multiplied by.
double earnings_multiplier(const Career& career);

// The stars a factory needs before it may be sold; none while the season table lacks it.
std::optional<std::int32_t> stars_to_open_season();
bool season_open(const PlayerData& record);

// Sells the factory: the career claims its fame and counts a season more; the record starts
// over as a new player's, keeping what a season keeps.
void start_new_season(PlayerData& record, Career& career);

}  // namespace player
