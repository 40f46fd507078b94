// The production table and the task table read from fuzzed text: the input's first part is the
// production table, the part after the first NUL byte the task table.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/config_parser.hpp"
#include "data/config_parser_manager.hpp"
#include "data/production_table.hpp"
#include "data/task_table.hpp"
#include "fuzz/fuzz_support.hpp"
#include "platform/engine/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  auto parts = fuzz::split_input(data, size, 2);
  ConfigParser::reset();
  Common::ConfigParserManager::Push(std::make_unique<生产配置表>(log), std::move(parts[0]),
                                    "Data/生产配置表.txt");
  Common::ConfigParserManager::Push(std::make_unique<任务配置表>(), std::move(parts[1]),
                                    "Data/任务配置.txt");
  Common::ConfigParserManager::LoadAllFiles();
  return 0;
}
