#pragma once
// The game's table set: the production, task, staff and season tables, loaded once at start-up.

#include "platform/engine/game_state.hpp"

namespace platform::engine {
class Log;
class ResourceStore;
}  // namespace platform::engine

class ConfigParser {
 public:
  // Registers and loads the tables; every row error of the load goes to one error line, and
  // so do tables that do not hold together (data/table_check.hpp); otherwise "配置表加载成功"
  // is logged.
  static void LoadAll(const platform::engine::ResourceStore& resources, platform::engine::Log& log);

  // The last LoadAll found problems: nothing may be lowered or dropped against these tables.
  static bool failed_check() { return per_game().failed_check; }

  // Empties the registry and the tables' indexes.
  static void reset();

 private:
  // What one running game keeps of these (platform/engine/game_state.hpp).
  struct PerGame {
    bool failed_check = false;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
};
