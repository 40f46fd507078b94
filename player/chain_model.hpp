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
  double price = 0;            // of a chocolate sold, with the stars, fame and managers
  double sales_per_minute = 0;  // the slowest station times the price
  Station bottleneck = Station::harvesters;
};

ChainPace chain_pace(const PlayerData& record);

// What the technology's next level (its unlock, for a locked one) would add to the sales a
// minute now; none for a technology at its top.
std::optional<double> next_level_gain(const PlayerData& record, data::Tech tech);

// What a purchase (the record before and after it) adds to the sales a minute, stars included.
double purchase_gain(const PlayerData& before, const PlayerData& after);

// Whether a gain is one a player would notice, or within what the model cannot tell apart from
// nothing: below half a per cent of the sales a minute.
inline constexpr double kNoticeableShare = 0.005;
bool noticeable(double gain, double sales_per_minute);

// The technologies that act on a station: the ones whose row a player is sent to.
bool acts_on(data::Tech tech, Station station);

// The stars' lasting bonus: each star adds this share to every sale and to the offline pay.
inline constexpr double kStarBonus = 0.10;
double star_multiplier(std::int32_t stars);

std::string_view station_id(Station station);  // a key of the strings table, "station.trucks"

}  // namespace player
