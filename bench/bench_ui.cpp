#include <benchmark/benchmark.h>

#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/package.hpp"
#include "platform/ui/stage.hpp"

using namespace platform::ui;

namespace {

const Package& real_package() {
  static const Package package = [] {
    platform::engine::Log log;
    platform::engine::ResourceStore store(COCOA_ASSETS, log);
    return load_package(store).package;
  }();
  return package;
}

// Reading and checking every file of the package, part of start-up.
void BM_LoadPackage(benchmark::State& state) {
  platform::engine::Log log;
  platform::engine::ResourceStore store(COCOA_ASSETS, log);
  for (auto _ : state) benchmark::DoNotOptimize(load_package(store));
}
BENCHMARK(BM_LoadPackage)->Unit(benchmark::kMillisecond);

void BM_MakeStage(benchmark::State& state) {
  for (auto _ : state) Stage stage(real_package());
}
BENCHMARK(BM_MakeStage)->Unit(benchmark::kMicrosecond);

// Once per frame, with the floating message and the coin burst running.
void BM_AdvanceFrame(benchmark::State& state) {
  Stage stage(real_package());
  stage.main_view().controller("c2")->set_selected(1);
  for (auto _ : state) {
    stage.main_view().transition("文字动效")->play();
    stage.advance(1 / 30.0f);
  }
}
BENCHMARK(BM_AdvanceFrame);

// Once per frame: whether the pointer is over the interface.
void BM_TouchTarget(benchmark::State& state) {
  Stage stage(real_package());
  stage.main_view().controller("c2")->set_selected(5);
  stage.set_pointer({375, 400});
  for (auto _ : state) benchmark::DoNotOptimize(stage.touch_target());
}
BENCHMARK(BM_TouchTarget);

void BM_DrawList(benchmark::State& state) {
  Stage stage(real_package());
  stage.main_view().controller("c2")->set_selected(5);
  for (auto _ : state) benchmark::DoNotOptimize(stage.draw_list());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
