// The window's own work a frame: the whole factory with everything unlocked, a minute into the
// run, flattened into the scene renderer's values and the interface's commands (the HUD over the
// map), without GL; and the whole window frame with its drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "bench/full_factory.hpp"
#include "frontend/bridge/frame_builder.hpp"
#include "frontend/bridge/game_view.hpp"
#include "frontend/renderer.hpp"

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

namespace {

// The whole window frame as the player's machine pays it: a game step, the frame's values, and
// both renderers' drawing waited for to the end (glFinish), on whatever GL the window gets: on a
// machine without a GPU, Mesa's software renderer, whose work is all on the CPU. "fps" is the
// frame rate this allows; the label names the GL renderer.
void BM_WindowFrame(benchmark::State& state) {
  bench::FullFactory& f = factory();
  std::unique_ptr<frontend::Renderer> renderer;
  try {
    frontend::RendererOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    renderer = std::make_unique<frontend::Renderer>(options);
  } catch (const std::runtime_error& e) {
    return state.SkipWithError(e.what());
  }
  frontend::bridge::GameView view(f.session->engine(), *renderer);
  const auto& gl = renderer->window().gl();
  for (auto _ : state) {
    f.session->step(1.0f / 60);
    view.build();
    view.draw();
    gl.Finish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = double(renderer->scene().draw_calls() + renderer->ui().draw_calls());
  const glm::ivec2 size = renderer->window().drawable_size();
  state.SetLabel(renderer->window().renderer_name() + ", " + std::to_string(size.x) + "x" +
                 std::to_string(size.y));
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
