// The game's tables read from fuzzed text: the input's parts, split at NUL bytes, are the
// production table, the task table, the staff table and the season table; the managers' and
// the seasons' numbers are then read as the game reads them.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/config_parser.hpp"
#include "data/config_parser_manager.hpp"
#include "data/production_table.hpp"
#include "data/season_table.hpp"
#include "data/staff_table.hpp"
#include "data/task_table.hpp"
#include "fuzz/fuzz_support.hpp"
#include "platform/engine/log.hpp"
#include "player/season.hpp"
#include "player/staff.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  auto parts = fuzz::split_input(data, size, 4);
  ConfigParser::reset();
  Common::ConfigParserManager::Push(std::make_unique<生产配置表>(log), std::move(parts[0]),
                                    "Data/生产配置表.txt");
  Common::ConfigParserManager::Push(std::make_unique<任务配置表>(), std::move(parts[1]),
                                    "Data/任务配置.txt");
  Common::ConfigParserManager::Push(std::make_unique<员工配置表>(), std::move(parts[2]),
                                    "Data/员工配置.txt");
  Common::ConfigParserManager::Push(std::make_unique<赛季配置表>(), std::move(parts[3]),
                                    "Data/赛季配置.txt");
  Common::ConfigParserManager::LoadAllFiles();
  player::Career career;
  for (data::Staff staff : data::kStaff) {
    career.staff[data::index(staff)] = 员工配置表::top_level(staff) + 1;
    (void)player::staff_price(career, staff);
  }
  (void)player::earnings_multiplier(career);
  (void)player::fame_for(static_cast<double>(size) * 1e9);
  (void)player::stars_to_open_season();
  return 0;
}
