/*
 * Turns a line number into a template path and instantiates it, for one line or for the open ones.
 */
#include "chain/raw/conveyor_start.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"

namespace chain {

platform::engine::SceneObject* make_conveyor_run(platform::engine::Engine& engine, int line) {
  return engine.instantiate("Prefab/生产线履带" + std::to_string(line));
}

void start_conveyor_runs(platform::engine::Engine& engine) {
  const int lines = GameGlobal::当前角色().生产线条数();
  for (int n = 1; n <= lines; ++n) {
    // A run that could not be made is skipped, so the list gets no null entry.
    if (auto* run = make_conveyor_run(engine, n)) GameGlobal::实例化物体().emplace_back(run);
  }
}

}  // namespace chain
