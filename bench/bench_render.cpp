// CPU cost of one frame of drawing: the sample factory (about 1500 shapes) and a full main
// screen, built into vertex and instance data and submitted to GL. Runs on whatever GL SDL gives
// (the offscreen driver in CI, where submitting includes Mesa's software vertex work); it skips
// itself without one.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "frontend/demo/sample_factory.hpp"
#include "frontend/renderer.hpp"

namespace {

using namespace frontend;

constexpr int tree_rows = 32;  // with the rest of the factory, about 1500 shapes

Renderer* renderer(benchmark::State& state) {
  static Renderer* made = []() -> Renderer* {
    RendererOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    try {
      return new Renderer(options);
    } catch (const std::runtime_error&) {
      return nullptr;
    }
  }();
  if (made == nullptr) state.SkipWithError("no OpenGL context");
  return made;
}

struct Frame {
  SceneView scene = demo::sample_factory(1.0f, tree_rows);
  UiDrawList ui = demo::sample_main_screen(1.0f);
};

// Turning a frame's scene and interface into GPU-ready arrays.
void BM_BuildFrame(benchmark::State& state) {
  Renderer* r = renderer(state);
  if (r == nullptr) return;
  const Frame frame;
  const glm::ivec2 drawable = r->window().drawable_size();
  for (auto _ : state) {
    r->scene().build(frame.scene, drawable);
    r->ui().build(frame.ui, DesignViewport::fit(drawable));
  }
  state.counters["shapes"] = double(frame.scene.instances.size());
  state.counters["ui_vertices"] = double(r->ui().vertex_count());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

// Building and submitting, up to the GL calls returning; the GPU's own work is waited for
// outside the timing.
void BM_BuildAndSubmitFrame(benchmark::State& state) {
  Renderer* r = renderer(state);
  if (r == nullptr) return;
  const Frame frame;
  for (auto _ : state) {
    r->draw(frame.scene, frame.ui);
    state.PauseTiming();
    r->window().gl().Finish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = double(r->scene().draw_calls() + r->ui().draw_calls());
}
BENCHMARK(BM_BuildAndSubmitFrame)->Unit(benchmark::kMicrosecond);

// Making the sample scene itself, to tell it apart from the renderers' share above.
void BM_SampleScene(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(demo::sample_factory(1.0f, tree_rows));
}
BENCHMARK(BM_SampleScene)->Unit(benchmark::kMicrosecond);

}  // namespace
