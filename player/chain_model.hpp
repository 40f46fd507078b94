#pragma once
// The goods chain's steady pace worked out from the record's levels, station by station, the
// way a player reads the screen: the slowest station sets the sales, so only a level that
// speeds it up (or the price) raises income now. The figures are fitted to what the factory on
// the map does (docs/balance.md compares them with the simulator); boosts are left out, so the
// model gives the plain steady rate.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/vocabulary.hpp"

class PlayerData;

namespace player {

// The stations a player can speed up, in the order the goods pass them. The pile loader's
// round is fixed: nothing bought changes it.
enum class Station : std::uint8_t { harvesters, forklifts, loader, trucks };
inline constexpr std::size_t kStationCount = 4;

struct ChainPace {
  // What each station could pass a minute, in chocolates.
  std::array<double, kStationCount> goods_per_minute{};
  double price = 0;            // of a chocolate sold, with the stars' bonus
  double sales_per_minute = 0;  // the slowest station times the price
  Station bottleneck = Station::harvesters;
};

ChainPace chain_pace(const PlayerData& record);

// What the technology's next level (its unlock, for a locked one) would add to the sales a
// minute now; none for a technology at its top.
std::optional<double> next_level_gain(const PlayerData& record, data::Tech tech);

// What a purchase (the record before and after it) adds to the sales a minute, stars included.
double purchase_gain(const PlayerData& before, const PlayerData& after);

// The technologies that act on a station: the ones whose row a player is sent to.
bool acts_on(data::Tech tech, Station station);

// The stars' lasting bonus: each star adds kStarBonus to every sale and kStarOfflineBonus to
// the pay for time away. The second is larger: a player who comes back a few times a day
// earns most of the day away, and a star should show in what it finds on coming back.
inline constexpr double kStarBonus = 0.10;
inline constexpr double kStarOfflineBonus = 0.30;
double star_multiplier(std::int32_t stars);
double offline_star_multiplier(std::int32_t stars);

std::string_view station_id(Station station);  // a key of the strings table, "station.trucks"

}  // namespace player
