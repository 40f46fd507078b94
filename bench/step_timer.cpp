// The game's frame step at the top of every level, timed the same way natively and in
// WebAssembly (scripts/measure-web builds and runs both): `step_timer ASSETS [SECONDS]` prints
// the microseconds a step of 1/30 s takes, and, with --record FILE, writes the stored form of
// the preferences at the top, for the page's hour of play.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/options.hpp"
#include "app/session.hpp"
#include "player/game_global.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: step_timer ASSETS [SECONDS] [--record FILE]\n");
    return 2;
  }
  app::Options options;
  options.assets = argv[1];
  options.log_level = platform::engine::LogLevel::off;
  const double seconds = argc > 2 && argv[2][0] != '-' ? std::stod(argv[2]) : 600;
  std::string record_file;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--record") record_file = argv[i + 1];

  app::Session session(options);
  if (!session.start()) return 1;
  const float dt = 1.0f / 30;
  for (int i = 0; i < 30; ++i) session.step(dt);
  GameGlobal::当前角色().新手引导已完成 = true;
  GameGlobal::当前角色().levelUptoMax();
  // The top's workers and vehicles come out and settle into their rounds first.
  for (int i = 0; i < 30 * 60; ++i) session.step(dt);

  const int steps = int(seconds / dt);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) session.step(dt);
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  std::printf("%.2f microseconds a step over %d steps\n", took.count() / steps, steps);

  if (!record_file.empty()) {
    std::ofstream(record_file) << *session.engine().preferences().get(GameGlobal::kRecordKey);
  }
  session.finish();
  return 0;
}
