#pragma once
// The game's table set: the production, task, staff and season tables, loaded once at start-up.

namespace platform::engine {
class Log;
class ResourceStore;
}  // namespace platform::engine

class ConfigParser {
 public:
  // Registers and loads the tables; every row error of the load goes to one error line,
  // otherwise "配置表加载成功" is logged.
  static void LoadAll(const platform::engine::ResourceStore& resources, platform::engine::Log& log);

  // Empties the registry and the tables' indexes.
  static void reset();
};
