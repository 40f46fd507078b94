// The window's own work a frame, beside drawing: the whole factory with everything unlocked,
// a minute into the run, flattened into the scene renderer's values and the interface's
// commands (the HUD over the map). No GL: this is what the game's main thread pays before
// the renderers build their vertex data (bench_render).

#include <benchmark/benchmark.h>

#include "bench/full_factory.hpp"
#include "frontend/bridge/frame_builder.hpp"

namespace {

using frontend::bridge::FrameBuilder;

bench::FullFactory& factory() {
  static bench::FullFactory made(60, bench::FullFactory::at_top);
  return made;
}

void BM_FrameValues(benchmark::State& state) {
  bench::FullFactory& f = factory();
  FrameBuilder builder(f.session->engine(), f.stage);
  const auto viewport = frontend::DesignViewport::fit({1080, 2340});
  frontend::UiDrawList commands;
  for (auto _ : state) {
    frontend::UiCommandWriter out(commands);
    builder.build(viewport, 0, out);
  }
  state.counters["objects"] = double(f.session->engine().scene().object_count());
  state.counters["shapes"] = double(builder.scene().view().instances.size());
  state.counters["labels"] = double(builder.scene().view().labels.size());
  state.counters["commands"] = double(commands.size());
}
BENCHMARK(BM_FrameValues)->Unit(benchmark::kMicrosecond);

// The game's own frame, for scale.
void BM_GameFrame(benchmark::State& state) {
  bench::FullFactory& f = factory();
  for (auto _ : state) f.session->step(1.0f / 60);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
