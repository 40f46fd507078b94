#pragma once
// Loads table texts straight into the registry, as ConfigParser::LoadAll does with assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/config_parser.hpp"
#include "data/config_parser_manager.hpp"
#include "data/production_table.hpp"
#include "data/season_table.hpp"
#include "data/staff_table.hpp"
#include "data/task_table.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "tests/support/files.hpp"

namespace test {

// A sound staff table (each manager hired and raised once) and season table, for tests of the
// other tables that load every table.
inline const std::string kSoundStaffTable =
    "//staff\n"
    "种植区经理\t种植区\t0\t0\t0\t100\n种植区经理\t种植区\t1\t1\t0\t200\n"
    "种植区经理\t种植区\t2\t2\t0\t0\n"
    "生产区经理\t生产区\t0\t0\t0\t100\n生产区经理\t生产区\t1\t1\t0\t0\n"
    "管理区经理\t管理区\t0\t0\t0\t100\n管理区经理\t管理区\t1\t30\t5\t0\n";
inline const std::string kSoundSeasonTable =
    "//seasons\n开放星级\t4\n名望单位\t100\n名望指数\t0.5\n名望加成\t0.01\n";

inline void load_tables(platform::engine::Log& log, std::string production,
                        std::string tasks = "", std::string staff = "", std::string seasons = "") {
  ConfigParser::reset();
  Common::ConfigParserManager::Push(std::make_unique<生产配置表>(log), std::move(production),
                                    "Data/生产配置表.txt");
  Common::ConfigParserManager::Push(std::make_unique<任务配置表>(), std::move(tasks),
                                    "Data/任务配置.txt");
  Common::ConfigParserManager::Push(std::make_unique<员工配置表>(), std::move(staff),
                                    "Data/员工配置.txt");
  Common::ConfigParserManager::Push(std::make_unique<赛季配置表>(), std::move(seasons),
                                    "Data/赛季配置.txt");
  Common::ConfigParserManager::LoadAllFiles();
}

// The shipped tables of the engine's assets again, with these production rows after them: for
// values the shipped table never takes.
inline void load_shipped_tables_with(platform::engine::Engine& engine, const std::string& rows) {
  const auto shipped = engine.resources().load_text("Data/生产配置表");
  const auto tasks = engine.resources().load_text("Data/任务配置");
  ASSERT_TRUE(shipped && tasks);
  load_tables(engine.log(), *shipped + rows, *tasks);
}

// A quiet log that keeps every line for the test to read.
inline void capture_all(platform::engine::Log& log) {
  log.set_stderr_level(platform::engine::LogLevel::off);
  log.set_capture(platform::engine::LogLevel::info);
}

// An assets folder of its own for each test, with an empty Data folder; removed afterwards.
class TempAssets {
 public:
  TempAssets() { std::filesystem::create_directories(root_ / "Data"); }

  const std::filesystem::path& root() const { return root_; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(root_ / "Data" / name, std::ios::binary) << text;
  }

 private:
  TestFolder root_{"cocoa-assets"};
};

}  // namespace test
