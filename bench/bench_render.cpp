// CPU cost of one frame of drawing: the sample factory (about 1500 shapes) and a full main
// screen, built into vertex and instance data and submitted to GL. Runs on whatever GL SDL gives
// (the offscreen driver in CI); it skips itself without one.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "frontend/demo/sample_factory.hpp"
#include "frontend/design_viewport.hpp"
#include "frontend/font_texture.hpp"
#include "frontend/scene_renderer.hpp"
#include "frontend/ui_renderer.hpp"
#include "frontend/window.hpp"

namespace {

using namespace frontend;

constexpr int tree_rows = 32;  // with the rest of the factory, about 1500 shapes

struct Renderers {
  std::unique_ptr<Window> window;
  std::unique_ptr<Font> font;
  std::unique_ptr<FontTexture> font_texture;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<UiRenderer> ui;
};

Renderers* renderers(benchmark::State& state) {
  static Renderers* made = [] {
    auto* r = new Renderers;
    try {
      WindowOptions options;
      options.hidden = true;
      options.vsync = false;
      r->window = std::make_unique<Window>(options);
    } catch (const std::runtime_error&) {
      return static_cast<Renderers*>(nullptr);
    }
    r->font = std::make_unique<Font>(FontFiles::system_default());
    r->font_texture = std::make_unique<FontTexture>(r->window->gl(), *r->font);
    r->scene = std::make_unique<SceneRenderer>(r->window->gl(), *r->font_texture);
    r->ui = std::make_unique<UiRenderer>(r->window->gl(), *r->font_texture);
    return r;
  }();
  if (made == nullptr) state.SkipWithError("no OpenGL context");
  return made;
}

// Turning a frame's scene and interface into GPU-ready arrays.
void BM_BuildFrame(benchmark::State& state) {
  Renderers* r = renderers(state);
  if (r == nullptr) return;
  const SceneView view = demo::sample_factory(1.0f, tree_rows);
  const UiDrawList ui = demo::sample_main_screen(1.0f);
  const glm::ivec2 drawable = r->window->drawable_size();
  for (auto _ : state) {
    r->scene->build(view, drawable);
    r->ui->build(ui, DesignViewport::fit(drawable));
  }
  state.counters["shapes"] = double(view.instances.size());
  state.counters["ui_vertices"] = double(r->ui->vertex_count());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

// Building and submitting, up to the GL calls returning; the GPU's own work (here Mesa's
// software rasteriser) is waited for outside the timing.
void BM_BuildAndSubmitFrame(benchmark::State& state) {
  Renderers* r = renderers(state);
  if (r == nullptr) return;
  const SceneView view = demo::sample_factory(1.0f, tree_rows);
  const UiDrawList ui = demo::sample_main_screen(1.0f);
  const glm::ivec2 drawable = r->window->drawable_size();
  for (auto _ : state) {
    r->scene->draw(view, drawable);
    r->ui->draw(ui, DesignViewport::fit(drawable));
    state.PauseTiming();
    r->window->gl().Finish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = double(r->scene->draw_calls() + r->ui->draw_calls());
}
BENCHMARK(BM_BuildAndSubmitFrame)->Unit(benchmark::kMicrosecond);

// Making the sample scene itself, to tell it apart from the renderers' share above.
void BM_SampleScene(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(demo::sample_factory(1.0f, tree_rows));
}
BENCHMARK(BM_SampleScene)->Unit(benchmark::kMicrosecond);

}  // namespace
