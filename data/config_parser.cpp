#include "data/config_parser.hpp"

#include <fmt/format.h>

#include <memory>

#include "data/config_parser_manager.hpp"
#include "data/price_history.hpp"
#include "data/production_table.hpp"
#include "data/season_table.hpp"
#include "data/staff_table.hpp"
#include "data/table_check.hpp"
#include "data/task_table.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"

void ConfigParser::LoadAll(const platform::engine::ResourceStore& resources,
                           platform::engine::Log& log) {
  using Common::ConfigParserManager;
  // A load before this one (the start-up check's) leaves nothing behind.
  reset();

  // A table that cannot be read is reported with the row errors, not taken for a success.
  std::string unreadable;
  auto push = [&](std::unique_ptr<Common::ConfigParserBase> table, const char* path,
                  const char* name) {
    std::string reason;
    auto text = resources.try_load_text(path, &reason);
    if (!text) unreadable += fmt::format("{}: {}\n", name, reason);
    ConfigParserManager::Push(std::move(table), std::move(text), name);
  };
  push(std::make_unique<生产配置表>(log), "Data/生产配置表", "Data/生产配置表.txt");
  push(std::make_unique<任务配置表>(), "Data/任务配置", "Data/任务配置.txt");
  push(std::make_unique<员工配置表>(), "Data/员工配置", "Data/员工配置.txt");
  push(std::make_unique<赛季配置表>(), "Data/赛季配置", "Data/赛季配置.txt");
  push(std::make_unique<价格记录表>(), "Data/价格记录", "Data/价格记录.txt");

  ConfigParserManager::LoadAllFiles();
  ConfigParserManager::ErrorStr().insert(0, unreadable);

  if (!ConfigParserManager::ErrorStr().empty()) {
    per_game().failed_check = true;
    log.error("{}", ConfigParserManager::ErrorStr());
    return;
  }
  // Rows that each read can still leave a table that does not hold together (one cut short at
  // a line's end): what is checked against such a table would be judged wrongly.
  if (const auto problems = data::check_loaded_tables(); !problems.empty()) {
    per_game().failed_check = true;
    log.error("the tables fail their check: {}{}", problems.front(),
              problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "");
    return;
  }
  log.info("配置表加载成功");
}

void ConfigParser::reset() {
  per_game().failed_check = false;
  Common::ConfigParserManager::reset();
  生产配置表::reset();
  任务配置表::reset();
  员工配置表::reset();
  赛季配置表::reset();
  价格记录表::reset();
}
