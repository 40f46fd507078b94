#include "app/simulate_stations.hpp"

#include <algorithm>

#include <glm/glm.hpp>

#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/line_robot.hpp"
#include "chain/factory/truck.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "platform/engine/scene_object.hpp"

namespace app {

namespace engine = platform::engine;
using Json = nlohmann::ordered_json;
using Forklift = GameGlobal::叉车状态;
using Truck = GameGlobal::货车状态;

namespace {

struct Reading {
  AgentPhase phase;
  std::int32_t state;
  bool round_done;  // given the state of the frame before
};

// The robots' own state numbers: a line robot idles at 0 and delivers at 2; the warehouse
// robot fetches at 0 and delivers at 1.
constexpr std::int32_t kLineIdle = 0, kLineDelivering = 2;
constexpr std::int32_t kWarehouseFetching = 0, kWarehouseDelivering = 1;
// A harvester at 0 looks for a ripe tree; at 6 it hands its harvest over.
constexpr std::int32_t kHarvesterLooking = 0, kHarvesterHandingOver = 6;

Reading read(const 采树工& h, std::int32_t last) {
  return {h.state == kHarvesterLooking ? AgentPhase::waiting_for_goods : AgentPhase::working,
          h.state, last == kHarvesterHandingOver && h.state == kHarvesterLooking};
}

Reading read(const 叉车& f, std::int32_t last) {
  AgentPhase phase = AgentPhase::working;
  switch (f.state) {
    case Forklift::空闲:
    case Forklift::到了排队等待点:
    case Forklift::到装货队列中:
    case Forklift::排队等待装货:
      phase = AgentPhase::waiting_for_goods;
      break;
    case Forklift::找卸货排队位置:
    case Forklift::到了卸货队列:
      phase = AgentPhase::waiting_for_room;
      break;
    default:
      break;
  }
  const auto state = static_cast<std::int32_t>(f.state);
  return {phase, state, state != last && f.state == Forklift::卸货完成};
}

Reading read(const 生产线机器人& r, std::int32_t last) {
  const auto* pile = r.负责的巧克力堆放点.get();
  const bool nothing = r.state == kLineIdle && (!pile || pile->当前货物数量 <= 0);
  return {nothing ? AgentPhase::waiting_for_goods : AgentPhase::working, r.state,
          last == kLineDelivering && r.state == kLineIdle};
}

Reading read(const 仓库机器人& r, std::int32_t last) {
  AgentPhase phase = AgentPhase::working;
  if (r.state == kWarehouseFetching) {
    const std::size_t n = std::min<std::size_t>(3, r.仓库巧克力堆放点列表.size());
    const bool goods =
        std::any_of(r.仓库巧克力堆放点列表.begin(), r.仓库巧克力堆放点列表.begin() + n,
                    [](const auto& pile) { return pile && pile->_货物数量 > 0; });
    if (!goods) phase = AgentPhase::waiting_for_goods;
  } else if (const auto* drop = r.仓库机器人卸货点.get()) {
    // At the drop spot the load waits for a truck to take it.
    if (glm::length(drop->position() - r.object().position()) < 仓库机器人::kStopDistance)
      phase = AgentPhase::waiting_for_room;
  }
  return {phase, r.state, last == kWarehouseDelivering && r.state == kWarehouseFetching};
}

Reading read(const 货车& t, std::int32_t last) {
  AgentPhase phase = AgentPhase::working;
  switch (t.state) {
    case Truck::空闲:
    case Truck::到排队点:
    case Truck::检测是否有货:
      phase = AgentPhase::waiting_for_goods;
      break;
    case Truck::等待交货:
      phase = AgentPhase::waiting_for_room;
      break;
    default:
      break;
  }
  const auto state = static_cast<std::int32_t>(t.state);
  return {phase, state, state != last && t.state == Truck::交货完成};
}

}  // namespace

std::string_view station_name(StationWatch::Station station) {
  switch (station) {
    case StationWatch::harvesters:
      return "harvesters";
    case StationWatch::forklifts:
      return "forklifts";
    case StationWatch::line_robots:
      return "line robots";
    case StationWatch::warehouse_robot:
      return "warehouse robot";
    case StationWatch::trucks:
      return "trucks";
    case StationWatch::kStations:
      break;
  }
  return "";
}

void StationWatch::find_agents(engine::Engine& engine) {
  std::vector<Agent> found;
  engine.scene().for_each_active([&](const engine::Component& c) {
    auto add = [&](Station s) {
      std::int32_t last = -1;
      for (const Agent& a : agents_)
        if (a.component == &c && a.object.is(&c.object())) last = a.last_state;
      found.push_back({s, engine::ObjectRef(&c.object()), &c, last});
    };
    if (dynamic_cast<const 采树工*>(&c)) add(harvesters);
    if (dynamic_cast<const 叉车*>(&c)) add(forklifts);
    if (dynamic_cast<const 生产线机器人*>(&c)) add(line_robots);
    if (dynamic_cast<const 仓库机器人*>(&c)) add(warehouse_robot);
    if (const auto* truck = dynamic_cast<const 货车*>(&c); truck && !truck->是假车) add(trucks);
  });
  agents_ = std::move(found);
}

void StationWatch::observe(float dt) {
  for (Agent& a : agents_) {
    const engine::SceneObject* object = a.object.get();
    if (!object || !object->active()) continue;
    Reading r{};
    switch (a.station) {
      case harvesters:
        r = read(static_cast<const 采树工&>(*a.component), a.last_state);
        break;
      case forklifts:
        r = read(static_cast<const 叉车&>(*a.component), a.last_state);
        break;
      case line_robots:
        r = read(static_cast<const 生产线机器人&>(*a.component), a.last_state);
        break;
      case warehouse_robot:
        r = read(static_cast<const 仓库机器人&>(*a.component), a.last_state);
        break;
      case trucks:
        r = read(static_cast<const 货车&>(*a.component), a.last_state);
        break;
      case kStations:
        continue;
    }
    Totals& t = totals_[a.station];
    t.seconds[static_cast<std::size_t>(r.phase)] += dt;
    t.agent_seconds += dt;
    if (r.round_done && a.last_state >= 0) ++t.rounds;
    a.last_state = r.state;
  }
}

Json StationWatch::report(double seconds) const {
  Json stations = Json::array();
  int busiest = -1;
  double busiest_share = -1;
  for (int s = 0; s < kStations; ++s) {
    const Totals& t = totals_[s];
    auto share = [&](AgentPhase p) {
      return t.agent_seconds > 0 ? t.seconds[static_cast<std::size_t>(p)] / t.agent_seconds : 0.0;
    };
    const double working = share(AgentPhase::working);
    if (t.agent_seconds > 0 && working > busiest_share) {
      busiest = s;
      busiest_share = working;
    }
    stations.push_back({
        {"station", station_name(static_cast<Station>(s))},
        {"agents", seconds > 0 ? t.agent_seconds / seconds : 0.0},
        {"rounds", t.rounds},
        {"rounds_per_minute", seconds > 0 ? t.rounds * 60.0 / seconds : 0.0},
        {"working_seconds", t.seconds[static_cast<std::size_t>(AgentPhase::working)]},
        {"waiting_for_goods_seconds",
         t.seconds[static_cast<std::size_t>(AgentPhase::waiting_for_goods)]},
        {"waiting_for_room_seconds",
         t.seconds[static_cast<std::size_t>(AgentPhase::waiting_for_room)]},
        {"working_share", working},
        {"waiting_for_goods_share", share(AgentPhase::waiting_for_goods)},
        {"waiting_for_room_share", share(AgentPhase::waiting_for_room)},
    });
  }
  Json out;
  out["stations"] = std::move(stations);
  out["bottleneck"] = busiest < 0 ? "" : station_name(static_cast<Station>(busiest));
  return out;
}

}  // namespace app
