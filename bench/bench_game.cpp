// The whole game a frame: the full factory with every count at its top, the same tick as the
// number of agents at work grows, a headless run's game seconds per wall second, and the
// start of a run up to its first frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/full_factory.hpp"
#include "bench/process_time.hpp"

namespace {

using bench::FullFactory;

constexpr double kPrimeSeconds = 180;

void count_scene(benchmark::State& state, FullFactory& f) {
  state.counters["objects"] = double(f.engine().scene().object_count());
  state.counters["ticking"] = f.ticking();
}

// A window's frame (the HUD's frame hook included) of a factory that has run for some minutes.
void BM_FullFactoryFrame(benchmark::State& state) {
  FullFactory f(kPrimeSeconds, FullFactory::at_top);
  for (auto _ : state) f.session->step(FullFactory::kWindowDt);
  count_scene(state, f);
}
BENCHMARK(BM_FullFactoryFrame)->Unit(benchmark::kMicrosecond);

// The spread of steady frames: 1000 consecutive frames of the full factory, each timed alone.
// A steady frame makes or destroys no object and saves nothing (those allocate and encode by
// nature). The runs are the same game from the same start, so each frame's fastest of them is
// its cost with the machine's noise taken out; "slowest_over_median" is the goal's ratio.
void BM_SteadyFrameSpread(benchmark::State& state) {
  constexpr int kFrames = 1000;
  constexpr int kRuns = 5;
  using Clock = std::chrono::steady_clock;
  std::vector<double> fastest(kFrames, std::numeric_limits<double>::infinity());
  std::vector<bool> steady(kFrames, true);
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      FullFactory f(kPrimeSeconds, FullFactory::at_top);
      auto& scene = f.engine().scene();
      auto& preferences = f.engine().preferences();
      std::optional<std::string> record = preferences.get(GameGlobal::kRecordKey);
      for (int i = 0; i < kFrames; ++i) {
        const auto changes = scene.objects_made() + scene.objects_destroyed();
        const auto start = Clock::now();
        f.session->step(FullFactory::kWindowDt);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        fastest[i] = std::min(fastest[i], us);
        if (scene.objects_made() + scene.objects_destroyed() != changes) steady[i] = false;
        // The first run tells the saves; reading the record is no part of any timing.
        if (run == 0) {
          auto now = preferences.get(GameGlobal::kRecordKey);
          if (now != record) steady[i] = false;
          record = std::move(now);
        }
      }
    }
  }
  std::vector<double> times;
  for (int i = 0; i < kFrames; ++i)
    if (steady[i]) times.push_back(fastest[i]);
  if (times.empty()) return state.SkipWithError("no steady frame");
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  state.counters["steady_frames"] = double(times.size());
  state.counters["median_us"] = median;
  state.counters["slowest_us"] = times.back();
  state.counters["slowest_over_median"] = times.back() / median;
}
BENCHMARK(BM_SteadyFrameSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

// The argument is the level of every count technology (harvesters, forklifts, trucks), capped
// at each one's top.
void BM_FrameByCountLevel(benchmark::State& state) {
  FullFactory f(kPrimeSeconds, FullFactory::counts_at(static_cast<int>(state.range(0))));
  for (auto _ : state) f.session->step(FullFactory::kWindowDt);
  count_scene(state, f);
}
BENCHMARK(BM_FrameByCountLevel)
    ->Arg(1)
    ->Arg(3)
    ->Arg(6)
    ->Arg(9)
    ->Arg(12)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond);

// A minute of game time per iteration at a fixed dt; "game_s" is game seconds per wall second,
// the save worker's disk writes included (run it on one core with taskset to see them share it),
// and "game_s_cpu" game seconds per second of the program's processor time (the game's and the
// worker's together), which other work on the same core does not lower.
void run_minutes(benchmark::State& state, const FullFactory::Levels& levels, double dt,
                 const std::string& command) {
  FullFactory f(kPrimeSeconds, levels, command);
  const int frames = static_cast<int>(60 / dt);
  const double cpu_start = bench::process_seconds();
  for (auto _ : state)
    for (int i = 0; i < frames; ++i) f.session->step(static_cast<float>(dt));
  state.counters["game_s_cpu"] =
      60.0 * double(state.iterations()) / (bench::process_seconds() - cpu_start);
  state.counters["game_s"] =
      benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
  count_scene(state, f);
}

// At the headless dt. Argument 0: a new player's run as the command line makes it; 1: every
// count at top.
void BM_HeadlessMinute(benchmark::State& state) {
  run_minutes(state,
              state.range(0) ? FullFactory::Levels(FullFactory::at_top)
                             : FullFactory::Levels(FullFactory::new_player),
              app::Options().dt, "run");
}
BENCHMARK(BM_HeadlessMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// At simulate's dt, every count at top.
void BM_SimulateMinute(benchmark::State& state) {
  run_minutes(state, FullFactory::at_top, app::kSimulateDt, "simulate");
}
BENCHMARK(BM_SimulateMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing to the first frame: the engine, the tables, the scene, the UI package, and a
// stored record of a player at the top read back.
void BM_StartToFirstFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "cocoa-bench-start";
  std::filesystem::remove_all(dir);
  {
    FullFactory stored(0, FullFactory::at_top);
    stored.engine().preferences().flush();
    std::filesystem::copy(stored.engine().preferences().file().parent_path(), dir);
  }
  for (auto _ : state) {
    auto session = std::make_unique<app::Session>(FullFactory::options_of(dir));
    session->start();
    session->step(FullFactory::kWindowDt);
    state.PauseTiming();  // the end of the run is no part of the start
    session.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
