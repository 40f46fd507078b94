#pragma once
// The chain's stations as a watcher sees them: each frame, what every agent of the map is doing
// (working, waiting for goods, waiting for room), read from its state; and how many rounds each
// station finished. Nothing is changed on the map.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.hpp"

namespace app {

enum class AgentPhase { working, waiting_for_goods, waiting_for_room };

// What an agent does this frame, its state, and whether it finished a round since the state
// of the frame before.
struct AgentReading {
  AgentPhase phase;
  std::int32_t state;
  bool round_done;
};

class StationWatch {
 public:
  // The stations in the order goods pass them. The carrier and, from the second battery pack,
  // the robot arm are one station: the one that takes boxes from the shelf to the lines.
  enum Station {
    harvesters,
    pile_loader,
    forklifts,
    drying_worker,
    shelf_worker,
    shelf_to_lines,
    line_robots,
    warehouse_robot,
    trucks,
    kStations
  };

  // Finds the agents of the scene again (after a start, or when the map shows more of them).
  void find_agents(platform::engine::Engine& engine);
  // The game has quit: its agents are gone with its engine, and none of the next run's is one
  // of them, even where it sits at the same address.
  void forget_agents() { agents_.clear(); }
  // One frame of dt seconds: each agent's phase, and the rounds finished since the last frame.
  void observe(float dt);

  // Per station: agents, rounds, rounds a minute, agent-seconds per phase and their shares;
  // and the bottleneck, the station busiest while the others wait.
  nlohmann::ordered_json report(double seconds) const;

 private:
  struct Agent {
    Station station;
    AgentReading (*read)(const platform::engine::Component&, std::int32_t last);
    platform::engine::ObjectRef object;
    const platform::engine::Component* component;
    std::int32_t last_state = -1;
  };
  struct Totals {
    std::array<double, 3> seconds{};
    std::int64_t rounds = 0;
    double agent_seconds = 0;
  };

  std::vector<Agent> agents_;
  std::array<Totals, kStations> totals_{};
};

std::string_view station_name(StationWatch::Station station);

// The report's stations as a table for a person: one line a station, its agents, rounds a
// minute and the shares of its time working, waiting for goods and waiting for room.
std::string station_table(const nlohmann::ordered_json& chain);

}  // namespace app
