/*
 * Gives a new player the starting technologies and money, and answers questions about levels from
 * the record and the production table. The area totals and their limits are computed separately,
 * and the check for a finished factory compares the two. The same file raises everything to its
 * top in one step, then refreshes the world and saves.
 */
#include "player/player_data.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/engine/log.hpp"
#include "player/game_global.hpp"

using data::Tech;

namespace {

// A new player's technologies in the order the record lists them, and whether each is open.
constexpr std::array<std::pair<Tech, bool>, data::kTechCount> kStart = {{
    {Tech::种植区, true},       {Tech::生产区, true},       {Tech::管理区, true},
    {Tech::采集速度, true},     {Tech::人工数量, true},     {Tech::叉车容量, true},
    {Tech::叉车数量, true},     {Tech::生长时间, true},     {Tech::货车容量, true},
    {Tech::货车数量, true},     {Tech::生产线1, true},      {Tech::生产线2, false},
    {Tech::生产线3, false},     {Tech::牛奶巧克力, false},  {Tech::搅拌机, false},
    {Tech::商品售价, true},     {Tech::工人移动速度, true}, {Tech::叉车移动速度, true},
    {Tech::卡车移动速度, true},
}};

}  // namespace

std::string PlayerData::金币文本() const {
  return GameGlobal::金币文本(_金币);
}

Technological PlayerData::initial_state(Tech tech) {
  // An open technology starts at level 1, a locked one at 0.
  for (const auto& [start, open] : kStart)
    if (start == tech) return Technological(open ? 1 : 0, open);
  return Technological(0, false);  // unreachable: every technology is in the list
}

void PlayerData::Init() {
  // This one entry tells whether the record is already filled, so a second call neither resets the
  // money nor touches the levels.
  if (科技数据.contains("种植区")) return;
  if (auto* log = GameGlobal::log()) log->info("初始化数据");
  金币(300);
  for (const auto& [tech, open] : kStart) 科技数据.emplace(data::name(tech), initial_state(tech));
}

void PlayerData::levelUptoMax() {
  for (Tech area : data::kAreas) {
    if (auto* state = 科技数据.find(area)) state->等级 = GameGlobal::区域最大等级;
  }
  for (Tech area : data::kAreas) {
    for (Tech tech : data::techs_of(area)) {
      // The limit is read from the row for the area's top level; a technology missing from the
      // table or the record is skipped.
      const 生产定义* cap =
          生产配置表::GetDef_2(data::name(area), data::name(tech), GameGlobal::区域最大等级);
      Technological* state = 科技数据.find(tech);
      if (cap && state) state->等级 = cap->等级上限;
    }
  }
  奶厂解锁牛等级 = 2;
  晾晒场电池组等级 = 2;
  办公室装饰等级 = 1;
  前台装饰等级 = 1;
  巧克力店装饰等级 = 1;
  当前星级 = GameGlobal::最大星级;
  // The refresh is optional, and the first call only fetches the function while the second runs
  // it. It comes after all the levels are set.
  if (GameGlobal::world_refresh()) GameGlobal::world_refresh()();
  GameGlobal::Save();
}

// Sums of levels are taken wide and kept within 32 bits, whatever a record holds.
static std::int32_t clamped(std::int64_t total) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Adds up the levels of the lines, not how many are open: levels 3, 2 and 0 give 5.
std::int32_t PlayerData::生产线数量() const {
  return clamped(std::int64_t{科技数据.level(Tech::生产线1)} + 科技数据.level(Tech::生产线2) +
                 科技数据.level(Tech::生产线3));
}

float PlayerData::离线1分钟收益() const {
  const float p = 叉车容量() * 叉车数量();
  const float q = 货车容量() * 货车数量();
  // The mean of three capacities: with 40 for the lines, 20 for the forklifts and 30 for the
  // trucks it is 30, and at a price of 5 a minute pays 30 × 5 × 0.1 = 15.
  const float s = 生产线容量() + (p + q);
  const float t = s / 3.0f;
  return 商品售价() * t * 0.1f;
}

std::int32_t PlayerData::当前总区域等级(std::string_view name) const {
  const auto area = data::tech_named(name);
  // An unknown name, or that of a technology which is not an area, counts as 0.
  if (!area || !data::is_area(*area)) return 0;
  std::int64_t total = 0;
  for (Tech tech : data::techs_of(*area)) total += 科技数据.level(tech);
  return clamped(total);
}

// A technology of the area without a row at the area's level counts 0; the table check
// reports such a gap for every technology that does not start locked.
std::int32_t PlayerData::当前区域最大等级(std::string_view 区域名称) const {
  const auto area = data::tech_named(区域名称);
  if (!area || !data::is_area(*area)) return 0;
  const std::int32_t area_level = 科技数据.level(*area);
  std::int64_t total = 0;
  for (Tech tech : data::techs_of(*area)) {
    // The limits follow the area's present level, so they can change when the area is raised.
    if (const 生产定义* row = 生产配置表::GetDef_2(区域名称, data::name(tech), area_level)) {
      total += row->等级上限;
    }
  }
  return clamped(total);
}

bool PlayerData::工厂全部满级() const {
  for (Tech area : data::kAreas) {
    const std::string_view name = data::name(area);
    // Meeting the limits is not enough, since they are those of the present level: the area must
    // be at its top too. Levels are compared as a sum over the area, not one by one.
    if (科技数据.level(area) < GameGlobal::区域最大等级 || 当前总区域等级(name) < 当前区域最大等级(name))
      return false;
  }
  return true;
}

bool PlayerData::其他设施全部解锁() const {
  // The same levels that levelUptoMax sets, matched exactly.
  return 奶厂解锁牛等级 == 2 && 晾晒场电池组等级 == 2 && 办公室装饰等级 == 1 && 前台装饰等级 == 1 &&
         巧克力店装饰等级 == 1;
}
