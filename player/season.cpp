/*
 * Turns the money earned over a career into fame, and fame into a multiplier on earnings, using
 * the season table's settings. A missing setting gives no fame, no bonus or a season that cannot
 * open. start_new_season first settles the career, then swaps in a fresh record that carries a few
 * fields over from the old one.
 */
#include "player/season.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/season_table.hpp"
#include "platform/json/json.hpp"
#include "player/staff.hpp"

namespace player {

namespace {

// A setting as the designer wrote it: 0.01 is a hundredth, not the float nearest it.
double exactly(float value) {
  return platform::json::widen_shortest(value);
}

}  // namespace

std::int32_t fame_for(double earned) {
  const auto& s = 赛季配置表::settings();
  // Written as !(x > 0) so that a NaN is turned away along with zero and negatives.
  if (!s.名望单位 || !s.名望指数 || !(*s.名望单位 > 0) || !(*s.名望指数 > 0)) return 0;
  if (!(earned > 0)) return 0;
  // With a unit of 100 and an exponent of 0.5, 10000 earned gives 100 to the power 0.5, so 10
  // fame.
  const double count = std::pow(earned / exactly(*s.名望单位), exactly(*s.名望指数));
  // A whole count computed a hair below itself still counts whole.
  const double fame = std::floor(count * (1 + 1e-12));
  // Capped before the cast, since converting a double beyond the int32 range is undefined.
  return static_cast<std::int32_t>(
      std::min<double>(fame, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t fame_to_gain(const Career& career) {
  return std::max(0, fame_for(career.earned) - career.fame);
}

double fame_multiplier(std::int32_t fame) {
  const auto& bonus = 赛季配置表::settings().名望加成;
  return 1 + (bonus ? std::max(0.0, exactly(*bonus)) : 0.0) * std::max(0, fame);
}

double earnings_multiplier(const Career& career) {
  return fame_multiplier(career.fame) * (1 + staff_sale_bonus(career));
}

std::optional<std::int32_t> stars_to_open_season() {
  const auto& stars = 赛季配置表::settings().开放星级;
  if (!stars) return std::nullopt;
  // Rounded up, so a setting of 2.5 asks for 3 stars.
  return static_cast<std::int32_t>(std::ceil(*stars));
}

bool season_open(const PlayerData& record) {
  const auto stars = stars_to_open_season();
  return stars && record.当前星级 >= *stars;
}

void start_new_season(PlayerData& record, Career& career) {
  // career.earned is not reset, so fame is recounted from the whole total and replaces the old
  // figure instead of adding to it.
  career.fame = std::max(career.fame, fame_for(career.earned));
  career.season += 1;
  PlayerData next;
  next.Init();
  next.采集加速比例 = record.采集加速比例;
  next.叉车加速比例 = record.叉车加速比例;
  next.货车加速比例 = record.货车加速比例;
  next.新手引导已完成 = record.新手引导已完成;
  next.离线时间 = record.离线时间;
  next.离线时长 = record.离线时长;
  next.离线时长已计算 = record.离线时长已计算;
  record = std::move(next);
}

}  // namespace player
