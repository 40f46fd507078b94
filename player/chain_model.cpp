#include "player/chain_model.hpp"

#include <algorithm>
#include <cmath>

#include "data/production_table.hpp"
#include "player/game_global.hpp"
#include "player/player_data.hpp"
#include "player/star_rules.hpp"

namespace player {

namespace {

using data::Tech;

// Fitted to what the factory on the map does (tools/next_level_income.py and docs/balance.md
// compare them): the order the harvesters are hired in (numbers 9 and up work the far plots 3
// and 4); a round of a near harvester (its harvest, a walk that grows with the near ones beside
// it, a moment) and of a far one; the harvests a plot's trees give over their regrowth; a
// forklift's trip and a truck's circuit in map units and seconds at the stations; the pile
// loader's most boxes a minute.
constexpr std::array<int, 16> kHiringOrder = {1, 2, 9, 10, 3, 11, 12, 4, 13, 14, 5, 15, 16, 6, 7, 8};
constexpr int kNearHarvesters = 8;
constexpr double kHarvestShare = 1.037;
constexpr double kNearWalk = 56.3, kNearWalkPerHarvester = 7.04, kNearRest = 0.68;
constexpr double kFarWalk = 222, kFarRest = 11.1;
constexpr double kPlotHarvests = 922, kRegrowthExtra = 20.9;
constexpr double kForkliftTrip = 3680, kForkliftStop = 13.2;
constexpr double kTruckCircuit = 4846, kTruckStop = 6.1;
constexpr double kLoaderBoxes = 8.53;
constexpr double kUnitsPerSpeed = 10;

float value(const PlayerData& record, Tech tech) {
  const 生产定义* row = 生产配置表::row(tech, record.科技数据.level(tech));
  return row ? row->数值 : 0.0f;
}

double boxes_harvested(const PlayerData& record) {
  const double harvest = value(record, Tech::采集速度) * 7.0 * kHarvestShare;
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

// What the trucks sell of what the lines make. The warehouse robot fetches a pile as soon as
// it has goods and waits with it for a truck, so trucks that come close together carry small
// loads while the piles overflow later: near the balance of the two, less than either is sold.
// With more lines the robot finds a fuller pile, and less is lost: the larger the exponent of
// the mean below, by open lines, the closer the sales come to the smaller of the two.
constexpr std::array<double, 3> kBalanceLoss = {2.5, 3, 4.5};

double sold(double made, double carried, int lines) {
  if (made <= 0 || carried <= 0) return 0;
  const double k = kBalanceLoss[static_cast<std::size_t>(std::clamp(lines, 1, 3) - 1)];
  return std::pow(std::pow(made, -k) + std::pow(carried, -k), -1 / k);
}

}  // namespace

double star_multiplier(std::int32_t stars) {
  return 1.0 + kStarBonus * std::max(stars, 0);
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
  const double trucks = per_minute(value(record, Tech::货车数量),
                                  value(record, Tech::卡车移动速度), kTruckCircuit, kTruckStop);
  auto& goods = pace.goods_per_minute;
  goods[std::size_t(Station::harvesters)] = boxes_harvested(record) * per_box;
  goods[std::size_t(Station::forklifts)] = forklifts * per_box;
  goods[std::size_t(Station::loader)] = kLoaderBoxes * per_box;
  goods[std::size_t(Station::trucks)] = trucks * room;
  const auto slowest = std::min_element(goods.begin(), goods.end());
  pace.bottleneck = static_cast<Station>(slowest - goods.begin());
  const double made = std::min({goods[std::size_t(Station::harvesters)],
                                goods[std::size_t(Station::forklifts)],
                                goods[std::size_t(Station::loader)]});
  pace.price = (value(record, Tech::商品售价) + value(record, Tech::牛奶巧克力)) *
               star_multiplier(record.当前星级) * GameGlobal::earnings_multiplier();
  pace.sales_per_minute = sold(made, goods[std::size_t(Station::trucks)], lines) * pace.price;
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

bool noticeable(double gain, double sales_per_minute) {
  return gain >= std::max(0.5, kNoticeableShare * sales_per_minute);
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
