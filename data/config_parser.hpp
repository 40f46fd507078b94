#pragma once
// The game's table set: the production table and the task table, loaded once at start-up.

namespace platform::engine {
class Log;
class ResourceStore;
}  // namespace platform::engine

class ConfigParser {
 public:
  // Registers and loads both tables; every row error of the load goes to one error line, and
  // so do tables that do not hold together (data/table_check.hpp); otherwise "配置表加载成功"
  // is logged.
  static void LoadAll(const platform::engine::ResourceStore& resources, platform::engine::Log& log);

  // The last LoadAll found problems: nothing may be lowered or dropped against these tables.
  static bool failed_check() { return failed_check_; }

  // Empties the registry and both tables' indexes.
  static void reset();

 private:
  static inline bool failed_check_ = false;
};
