/*
 * Reads the player record against the production table to decide what can be bought or raised. A
 * technology's row is looked up by its own level for price and unlock limit, but by its area's
 * level for the cap.
 */
#include "player/technology_offers.hpp"

#include "data/production_table.hpp"
#include "player/game_global.hpp"

namespace player {

std::int32_t cap_at(data::Tech tech, std::int32_t area_level) {
  const 生产定义* row =
      生产配置表::通过区域等级查找(data::name(data::area_of(tech)), data::name(tech), area_level);
  return row ? row->等级上限 : 0;
}

std::optional<TechnologyOffer> technology_offer(const PlayerData& record, data::Tech tech) {
  const Technological* state = record.科技数据.find(tech);
  if (!state || data::is_area(tech)) return std::nullopt;
  // The row the panel charges by.
  const 生产定义* row =
      生产配置表::通过科技等级查找(data::name(data::area_of(tech)), data::name(tech), state->等级);
  if (!row) return std::nullopt;
  const std::int32_t area_level = record.科技数据.level(data::area_of(tech));
  const double price = row->消耗金币();
  if (state->解锁状态) {
    // A missing cap row counts as cap 0, so from level 0 up nothing is offered.
    if (state->等级 >= cap_at(tech, area_level)) return std::nullopt;
    return TechnologyOffer{tech, TechnologyOffer::Kind::level, price};
  }
  if (area_level < row->区域等级限制) return std::nullopt;
  return TechnologyOffer{tech, TechnologyOffer::Kind::unlock, price};
}

bool area_can_rise(const PlayerData& record, data::Tech area) {
  const std::string_view name = data::name(area);
  return record.科技数据.level(area) < GameGlobal::区域最大等级 &&
         record.当前总区域等级(name) >= record.当前区域最大等级(name);
}

std::optional<std::int32_t> area_level_lifting(data::Tech tech, std::int32_t area_level,
                                               std::int32_t level) {
  // With the area at 2, the level at 10 and caps of 10 at area 3 and 15 at area 4, the result is
  // 4: an equal cap lifts nothing.
  for (std::int32_t a = area_level + 1; a <= GameGlobal::区域最大等级; ++a)
    if (cap_at(tech, a) > level) return a;
  return std::nullopt;
}

}  // namespace player
