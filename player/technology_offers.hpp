#pragma once
// What the technology panel sells a player now: the next level of an unlocked technology below
// its cap, or the first level of a locked one whose area is high enough, with its price; and
// whether an area may rise (free, once every technology is at its cap). The screen's signs of
// what can be bought and the automatic player both read these.

#include <cstdint>
#include <optional>

#include "data/vocabulary.hpp"
#include "player/player_data.hpp"

namespace player {

struct TechnologyOffer {
  enum class Kind { level, unlock };
  data::Tech tech;
  Kind kind;
  double price;
};

std::optional<TechnologyOffer> technology_offer(const PlayerData& record, data::Tech tech);

bool area_can_rise(const PlayerData& record, data::Tech area);

// The cap of a technology's level while its area is at a level; 0 without a row.
std::int32_t cap_at(data::Tech tech, std::int32_t area_level);

// The lowest area level above `area_level` whose cap lets the technology past `level`, if any.
std::optional<std::int32_t> area_level_lifting(data::Tech tech, std::int32_t area_level,
                                               std::int32_t level);

}  // namespace player
