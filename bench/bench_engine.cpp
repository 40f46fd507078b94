#include <benchmark/benchmark.h>

#include "platform/engine/log.hpp"

using platform::engine::Log;
using platform::engine::LogLevel;

// A line below every sink's level must cost next to nothing.
static void BM_LogLineNotWritten(benchmark::State& state) {
  Log log;
  log.set_stderr_level(LogLevel::off);
  int n = 0;
  for (auto _ : state) {
    log.info("区域名称 {} 科技名 {}  等级 {}", "种植区", "采集速度", ++n);
  }
}
BENCHMARK(BM_LogLineNotWritten);
