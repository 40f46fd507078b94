/*
 * Adds up, station by station, how long the agents on the map work or wait and how many rounds
 * they finish. find_agents sorts the scene's active components into stations and stores with each
 * the reading function for its class. Once a frame, observe calls that function with the state
 * seen the frame before, so a finished round shows as a change between two states. The sums feed
 * report, whose JSON station_table lays out as text. Replacing or forgetting the agents leaves the
 * sums alone, so one watch can span several runs of the game.
 */
#include "app/simulate_stations.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/line_robot.hpp"
#include "chain/factory/truck.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "chain/factory/shelf.hpp"
#include "chain/factory/shelf_worker.hpp"
#include "chain/raw/collection_pile.hpp"
#include "chain/raw/drying_carrier.hpp"
#include "chain/raw/drying_unloading_point.hpp"
#include "chain/raw/drying_worker.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "chain/raw/harvester.hpp"
#include "chain/raw/pile_loader.hpp"
#include "chain/raw/robot_arm.hpp"
#include "platform/engine/scene_object.hpp"
#include "world/game_init.hpp"

namespace app {

namespace engine = platform::engine;
using Json = nlohmann::ordered_json;
using Forklift = GameGlobal::叉车状态;
using Truck = GameGlobal::货车状态;

namespace {

using Reading = AgentReading;

// Fits agents that stand still only for lack of goods; a reader that also knows a blocked way
// onward picks its phase itself.
AgentPhase waiting_unless(bool goods) {
  return goods ? AgentPhase::working : AgentPhase::waiting_for_goods;
}

// The number an agent's state keeps, as the readings hold it.
template <class State>
std::int32_t number(State state) {
  return static_cast<std::int32_t>(state);
}

Reading read(const 采树工& h, std::int32_t last) {
  using State = 采树工::State;
  // Walking to the rest spot counts as waiting, just like standing idle. A round is the direct
  // step from 交货中 to 空闲; leaving 交货中 for another state counts nothing.
  const bool idle = h.state == State::空闲 || h.state == State::去休息点;
  return {waiting_unless(!idle), number(h.state),
          State(last) == State::交货中 && h.state == State::空闲};
}

Reading read(const 堆放点上货工& l, std::int32_t last) {
  using State = 堆放点上货工::State;
  AgentPhase phase = AgentPhase::working;
  if (l.state != State::搬运中) {
    // Without a GameInit or a pile the pointer is null, and the loader reads as waiting for goods.
    const 堆放采集点* pile = GameInit::Ptr() ? GameInit::Ptr()->_堆放采集点.get() : nullptr;
    // Units on the pile and nobody to load them onto: it waits for a forklift.
    phase = pile && pile->累积次数 > 0 ? AgentPhase::waiting_for_room
                                       : AgentPhase::waiting_for_goods;
  }
  return {phase, number(l.state), State(last) == State::搬运中 && l.state != State::搬运中};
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
  // The round counts on the frame unloading begins. The state can last many frames, so without the
  // comparison with last each of them would add a round.
  const auto state = static_cast<std::int32_t>(f.state);
  return {phase, state, state != last && f.state == Forklift::开始卸货};
}

Reading read(const 晾晒工& w, std::int32_t last) {
  const 叉车卸货点* point = GameInit::Ptr() ? GameInit::Ptr()->_叉车卸货点.get() : nullptr;
  const bool goods = point && point->货物数量 > 0;
  using State = 晾晒工::State;
  // A free worker with goods at the point reads as working, since nothing holds it up: with 2
  // units there 空闲 gives working, with 0 it gives waiting for goods.
  const bool free = w.state == State::空闲 || w.state == State::晾晒完毕;
  return {free ? waiting_unless(goods) : AgentPhase::working, number(w.state),
          State(last) != State::晾晒完毕 && w.state == State::晾晒完毕};
}

Reading read(const 上架工& w, std::int32_t last) {
  const 晾晒卸货点* point = GameInit::Ptr() ? GameInit::Ptr()->_晾晒工人卸货点.get() : nullptr;
  const bool goods = point && point->货物数量() > 0;
  using State = 上架工::State;
  // 去取货 counts as free, so the walk to an empty point is waiting time, while the same walk to a
  // stocked one is work.
  const bool free = w.state == State::去取货 || w.state == State::上架完毕;
  return {free ? waiting_unless(goods) : AgentPhase::working, number(w.state),
          State(last) != State::上架完毕 && w.state == State::上架完毕};
}

// Shared by the carrier and the arm, which draw on the same shelf. A missing shelf reads as an
// empty one.
bool shelf_has_boxes() {
  const 货架* shelf = GameInit::Ptr() ? GameInit::Ptr()->_货架.get() : nullptr;
  return shelf && shelf->货物数量() > 0;
}

Reading read(const 晾晒搬运工人& c, std::int32_t last) {
  using State = 晾晒搬运工人::State;
  return {c.state == State::等货 ? waiting_unless(shelf_has_boxes()) : AgentPhase::working,
          number(c.state), State(last) == State::卸货中 && c.state != State::卸货中};
}

Reading read(const 机械臂& a, std::int32_t last) {
  using State = 机械臂::State;
  // Outside 工作中 the shelf decides: an arm at rest beside a stocked shelf still reads as working,
  // though its round ended when it left 工作中.
  const bool working = a.state == State::工作中;
  return {working ? AgentPhase::working : waiting_unless(shelf_has_boxes()), number(a.state),
          State(last) == State::工作中 && !working};
}

Reading read(const 生产线机器人& r, std::int32_t last) {
  const auto* pile = r.负责的巧克力堆放点.get();
  using State = 生产线机器人::State;
  // Only an idle robot whose pile is unset or empty waits; an idle one with goods on its pile
  // counts as working.
  const bool nothing = r.state == State::空闲 && (!pile || pile->当前货物数量 <= 0);
  return {nothing ? AgentPhase::waiting_for_goods : AgentPhase::working, number(r.state),
          State(last) == State::送货中 && r.state == State::空闲};
}

Reading read(const 仓库机器人& r, std::int32_t last) {
  using State = 仓库机器人::State;
  // While fetching, the robot is judged by its piles; in any other state by its distance to the
  // drop spot, so standing within kStopDistance of it is waiting for room. With no drop spot set
  // it stays working.
  AgentPhase phase = AgentPhase::working;
  if (r.state == State::取货) {
    // At most the first three piles are looked at. The minimum keeps the end of the search inside
    // a shorter list: with 2 piles n is 2, with none the search is empty and goods is false.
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
  return {phase, number(r.state), State(last) == State::送货 && r.state == State::取货};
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
  // Counted on entering 交货完成, so a truck that stays in that state for several frames adds one
  // round.
  return {phase, state, state != last && t.state == Truck::交货完成};
}

// Gives the readers one signature, so that an agent can hold its reader as a plain function
// pointer. The cast is unchecked: the pointer may be paired only with a component already proved
// to be an Agent, as kind_of does.
template <class Agent>
Reading read_as(const engine::Component& c, std::int32_t last) {
  return read(static_cast<const Agent&>(c), last);
}

// The station of a component, and how to read it; none for a component of no station.
struct Kind {
  StationWatch::Station station;
  Reading (*read)(const engine::Component&, std::int32_t);
};

// The first matching class wins, and the class tested must be the one given to read_as. Shelf
// workers marked 是假人 and trucks marked 是假车 are turned away here; otherwise they would add
// agent-seconds to their station and distort its shares.
std::optional<Kind> kind_of(const engine::Component& c) {
  using S = StationWatch;
  if (dynamic_cast<const 采树工*>(&c)) return Kind{S::harvesters, read_as<采树工>};
  if (dynamic_cast<const 堆放点上货工*>(&c)) return Kind{S::pile_loader, read_as<堆放点上货工>};
  if (dynamic_cast<const 叉车*>(&c)) return Kind{S::forklifts, read_as<叉车>};
  if (dynamic_cast<const 晾晒工*>(&c)) return Kind{S::drying_worker, read_as<晾晒工>};
  if (const auto* w = dynamic_cast<const 上架工*>(&c); w && !w->是假人)
    return Kind{S::shelf_worker, read_as<上架工>};
  if (dynamic_cast<const 晾晒搬运工人*>(&c)) return Kind{S::shelf_to_lines, read_as<晾晒搬运工人>};
  if (dynamic_cast<const 机械臂*>(&c)) return Kind{S::shelf_to_lines, read_as<机械臂>};
  if (dynamic_cast<const 生产线机器人*>(&c)) return Kind{S::line_robots, read_as<生产线机器人>};
  if (dynamic_cast<const 仓库机器人*>(&c)) return Kind{S::warehouse_robot, read_as<仓库机器人>};
  if (const auto* t = dynamic_cast<const 货车*>(&c); t && !t->是假车)
    return Kind{S::trucks, read_as<货车>};
  return std::nullopt;
}

}  // namespace

std::string_view station_name(StationWatch::Station station) {
  switch (station) {
    case StationWatch::harvesters:
      return "harvesters";
    case StationWatch::pile_loader:
      return "pile loader";
    case StationWatch::forklifts:
      return "forklifts";
    case StationWatch::drying_worker:
      return "drying worker";
    case StationWatch::shelf_worker:
      return "shelf worker";
    case StationWatch::shelf_to_lines:
      return "carrier or arm";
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
  // Built apart from agents_, because the old list is still searched for last states while the new
  // one grows. An agent found again keeps its last state, so a round that ends around the search
  // is not lost; a new one starts at -1.
  std::vector<Agent> found;
  engine.scene().for_each_active([&](const engine::Component& c) {
    const auto kind = kind_of(c);
    if (!kind) return;
    std::int32_t last = -1;
    for (const Agent& a : agents_)
      if (a.component == &c && a.object.is(&c.object())) last = a.last_state;
    found.push_back({kind->station, kind->read, engine::ObjectRef(&c.object()), &c, last});
  });
  agents_ = std::move(found);
}

void StationWatch::observe(float dt) {
  for (Agent& a : agents_) {
    // Checked before the component is touched: that is a bare pointer, of use only while its
    // object exists. Inactive objects add no time, so hidden agents do not count as waiting.
    const engine::SceneObject* object = a.object.get();
    if (!object || !object->active()) continue;
    const Reading r = a.read(*a.component, a.last_state);
    Totals& t = totals_[a.station];
    // The phase is the index, so the order of AgentPhase and the three slots of seconds belong
    // together.
    t.seconds[static_cast<std::size_t>(r.phase)] += dt;
    t.agent_seconds += dt;
    // On an agent's first reading the last state is -1, which says nothing about a change, so no
    // round is counted.
    if (r.round_done && a.last_state >= 0) ++t.rounds;
    a.last_state = r.state;
  }
}

Json StationWatch::report(double seconds) const {
  Json stations = Json::array();
  // Starting below zero lets a station that never worked still be named. On a tie the strict
  // comparison keeps the earlier station of the chain; stations without agent-seconds are passed
  // over.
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
    // The number of agents is an average over the time given: two forklifts for 60 seconds and a
    // third for the last 30 make 150 agent-seconds, so 2.5 agents. The caller's seconds must
    // therefore cover the same span as the observed frames.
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

// Expects the object that report returns: looking up a missing key in a const Json is undefined,
// and get throws on a wrong type.
std::string station_table(const Json& chain) {
  auto percent = [](const Json& share) {
    return fmt::format("{:.0f}%", 100 * share.get<double>());
  };
  // The widths must match those of the row format below, column by column, or the headings drift
  // from their numbers.
  std::string out = fmt::format("{:<17}{:>7}{:>12}{:>9}{:>19}{:>18}\n", "station", "agents",
                                "rounds/min", "working", "waiting for goods", "waiting for room");
  for (const Json& s : chain["stations"]) {
    out += fmt::format("{:<17}{:>7.1f}{:>12.1f}{:>9}{:>19}{:>18}\n",
                       s["station"].get<std::string>(), s["agents"].get<double>(),
                       s["rounds_per_minute"].get<double>(), percent(s["working_share"]),
                       percent(s["waiting_for_goods_share"]),
                       percent(s["waiting_for_room_share"]));
  }
  out += "bottleneck: " + chain["bottleneck"].get<std::string>() + "\n";
  return out;
}

}  // namespace app
