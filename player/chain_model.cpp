#include "player/chain_model.hpp"

#include <algorithm>
#include <cmath>

#include "data/production_table.hpp"
#include "player/player_data.hpp"
#include "player/star_rules.hpp"

namespace player {

namespace {

using data::Tech;

// Fitted to the map (tools/balance_tables.py holds the same figures): the order the harvesters
// are hired in (numbers 9 and up work the far plots 3 and 4), a round's walk, the harvests a
// plot's trees give a minute over their regrowth, a forklift's trip and a truck's circuit in
// map units and seconds at the stations, and the pile loader's most boxes a minute.
constexpr std::array<int, 16> kHiringOrder = {1, 2, 9, 10, 3, 11, 12, 4, 13, 14, 5, 15, 16, 6, 7, 8};
constexpr int kNearHarvesters = 8;
constexpr double kNearWalk = 19, kNearWalkPerHarvester = 6, kNearRest = 3.1;
constexpr double kFarWalk = 264, kFarRest = 3;
constexpr double kPlotHarvests = 960, kRegrowthExtra = 10;
constexpr double kForkliftTrip = 3680, kForkliftStop = 13.2;
constexpr double kTruckCircuit = 4580, kTruckStop = 7.8;
constexpr double kLoaderBoxes = 8.5;
constexpr double kUnitsPerSpeed = 10;

float value(const PlayerData& record, Tech tech) {
  const 生产定义* row = 生产配置表::row(tech, record.科技数据.level(tech));
  return row ? row->数值 : 0.0f;
}

double boxes_harvested(const PlayerData& record) {
  const double harvest = value(record, Tech::采集速度) * 7.0;
  const double walk = std::max<double>(value(record, Tech::工人移动速度), 0.1);
  const double regrowth = value(record, Tech::生长时间) + kRegrowthExtra;
  const int plots = std::min(record.科技数据.level(Tech::种植区), 4);
  const int hired = std::clamp(static_cast<int>(value(record, Tech::人工数量)), 0, 16);
  int near = 0, far = 0;
  for (int i = 0; i < hired; ++i) (kHiringOrder[i] <= kNearHarvesters ? near : far) += 1;
  if (plots < 3) far = 0;
  double harvests = 0;
  if (near > 0)
    harvests = std::min(near * 60 / (harvest + (kNearWalk + kNearWalkPerHarvester * near) / walk +
                                     kNearRest),
                        std::min(plots, 2) * kPlotHarvests / regrowth);
  if (far > 0)
    harvests += std::min(far * 60 / (harvest + kFarWalk / walk + kFarRest),
                         (plots - 2) * kPlotHarvests / regrowth);
  return harvests / 2;  // a box is two harvests
}

double per_minute(double count, double speed, double trip, double stop) {
  if (count <= 0 || speed <= 0) return 0;
  return count * 60 / (trip / (kUnitsPerSpeed * speed) + stop);
}

}  // namespace

double star_multiplier(std::int32_t stars) {
  return 1.0 + kStarBonus * std::max(stars, 0);
}

double offline_star_multiplier(std::int32_t stars) {
  return 1.0 + kStarOfflineBonus * std::max(stars, 0);
}

ChainPace chain_pace(const PlayerData& record) {
  ChainPace pace;
  const int lines = record.生产线条数();
  const double per_box = std::floor(value(record, Tech::叉车容量) / lines) * lines;
  double room = 0;
  for (Tech line : {Tech::生产线1, Tech::生产线2, Tech::生产线3})
    if (record.科技数据.level(line) > 0) room += value(record, line);
  room /= lines;
  const double forklifts = per_minute(value(record, Tech::叉车数量),
                                      value(record, Tech::叉车移动速度), kForkliftTrip,
                                      kForkliftStop);
  const double trucks = std::min(kLoaderBoxes, per_minute(value(record, Tech::货车数量),
                                                          value(record, Tech::卡车移动速度),
                                                          kTruckCircuit, kTruckStop));
  auto& goods = pace.goods_per_minute;
  goods[std::size_t(Station::harvesters)] = boxes_harvested(record) * per_box;
  goods[std::size_t(Station::forklifts)] = forklifts * per_box;
  goods[std::size_t(Station::loader)] = kLoaderBoxes * per_box;
  goods[std::size_t(Station::trucks)] = trucks * room;
  const auto slowest = std::min_element(goods.begin(), goods.end());
  pace.bottleneck = static_cast<Station>(slowest - goods.begin());
  pace.price = (value(record, Tech::商品售价) + value(record, Tech::牛奶巧克力)) *
               star_multiplier(record.当前星级);
  pace.sales_per_minute = *slowest * pace.price;
  return pace;
}

std::optional<double> next_level_gain(const PlayerData& record, Tech tech) {
  const Technological* state = record.科技数据.find(tech);
  if (!state || data::is_area(tech) || !生产配置表::row(tech, state->等级 + 1)) return std::nullopt;
  PlayerData next = record;
  Technological* raised = next.科技数据.find(tech);
  raised->等级 += 1;
  raised->解锁状态 = true;
  return purchase_gain(record, next);
}

double purchase_gain(const PlayerData& before, const PlayerData& after) {
  PlayerData with_stars = after;
  catch_up_stars(with_stars);
  return chain_pace(with_stars).sales_per_minute - chain_pace(before).sales_per_minute;
}

bool acts_on(Tech tech, Station station) {
  switch (station) {
    case Station::harvesters:
      return tech == Tech::采集速度 || tech == Tech::人工数量 || tech == Tech::生长时间 ||
             tech == Tech::工人移动速度;
    case Station::forklifts:
      return tech == Tech::叉车数量 || tech == Tech::叉车移动速度;
    case Station::loader:
      return false;
    case Station::trucks:
      return tech == Tech::货车数量 || tech == Tech::卡车移动速度 || tech == Tech::生产线1 ||
             tech == Tech::生产线2 || tech == Tech::生产线3;
  }
  return false;
}

std::string_view station_id(Station station) {
  switch (station) {
    case Station::harvesters:
      return "station.harvesters";
    case Station::forklifts:
      return "station.forklifts";
    case Station::loader:
      return "station.loader";
    case Station::trucks:
      return "station.trucks";
  }
  return "station.trucks";
}

}  // namespace player
