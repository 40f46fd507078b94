// The window's own work a frame: the whole factory with everything unlocked, a minute into the
// run, flattened into the scene renderer's values and the interface's commands (the HUD over the
// map), without GL; and the whole window frame with its drawing.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/full_factory.hpp"
#include "bench/process_time.hpp"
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

// A hidden window's renderer that does not wait for the display; none, and the benchmark
// skipped with the reason, where no window can be made.
std::unique_ptr<frontend::Renderer> hidden_renderer(
    benchmark::State& state,
    frontend::QualitySetting quality = frontend::QualitySetting::automatic) {
  try {
    frontend::RendererOptions options;
    options.quality = quality;
    options.window.hidden = true;
    options.window.vsync = false;
    return std::make_unique<frontend::Renderer>(options);
  } catch (const std::runtime_error& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

}  // namespace

namespace {

// The whole window frame as the player's machine pays it: a game step, the frame's values, and
// both renderers' drawing waited for to the end (glFinish), on whatever GL the window gets: on a
// machine without a GPU, Mesa's software renderer, whose work is all on the CPU. The argument is
// the quality setting (0 Auto, 1 High, 2 Low); each frame's length goes to the quality governor
// as the window's loop gives it, after ten seconds' worth of frames in which Auto finds its tier
// and scale. "fps" is the frame rate this allows; "cpu_ms" the processor time of all the
// program's threads a frame (a software renderer's threads among them), which moves less with
// the machine's other work than the wall time does; "scene_pixels" and "gpu_mb" the scene's size
// and what its drawing holds on the GPU at the end; the label names the GL renderer, the window's
// size and the tier.
void BM_WindowFrame(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  bench::FullFactory& f = factory();
  const auto setting = frontend::QualitySetting(state.range(0));
  const std::unique_ptr<frontend::Renderer> renderer = hidden_renderer(state, setting);
  if (!renderer) return;
  frontend::bridge::GameView view(f.session->engine(), *renderer);
  view.force_quality(setting);
  const auto& gl = renderer->window().gl();
  clock::time_point last = clock::now();
  const auto frame = [&] {
    f.session->step(1.0f / 60);
    view.build();
    view.draw();
    gl.Finish();
    const clock::time_point now = clock::now();
    renderer->frame_took(std::chrono::duration<float>(now - last).count());
    last = now;
  };
  for (double seconds = 0; seconds < 10;) {
    const clock::time_point start = clock::now();
    frame();
    seconds += std::chrono::duration<double>(clock::now() - start).count();
  }
  const double cpu_start = bench::process_seconds();
  for (auto _ : state) frame();
  state.counters["cpu_ms"] =
      1e3 * (bench::process_seconds() - cpu_start) / double(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] =
      double(renderer->scene().draw_calls() + renderer->ui().draw_calls());
  const glm::ivec2 scene = renderer->scene().size();
  state.counters["scene_pixels"] = double(scene.x) * double(scene.y);
  state.counters["gpu_mb"] = renderer->scene().gpu_bytes() / (1024.0 * 1024.0);
  const glm::ivec2 size = renderer->window().drawable_size();
  state.SetLabel(renderer->window().renderer_name() + ", " + std::to_string(size.x) + "x" +
                 std::to_string(size.y) + ", " +
                 std::string(frontend::quality_tier_name(renderer->quality().tier())) + " tier");
}
BENCHMARK(BM_WindowFrame)
    ->ArgName("quality")
    ->Arg(int(frontend::QualitySetting::automatic))
    ->Arg(int(frontend::QualitySetting::high))
    ->Arg(int(frontend::QualitySetting::low))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

namespace {

// Where a window frame's time goes: each part of BM_WindowFrame alone, the GL work waited for
// after each, so that a part's figure is its own drawing. Each part's counter is milliseconds a
// frame. The argument is the tier (0 low, 1 medium, 2 high), drawn at its largest scene for the
// window (the low tier casts no shadows of what moves). The still shadows' redraws are
// rare: a run of some seconds counts them (scripts/bench-report runs ten).
void BM_WindowFrameParts(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  bench::FullFactory& f = factory();
  const std::unique_ptr<frontend::Renderer> renderer = hidden_renderer(state);
  if (!renderer) return;
  const frontend::TierLook look = frontend::look_of(frontend::QualityTier(state.range(0)));
  frontend::bridge::GameView view(f.session->engine(), *renderer);
  const auto& gl = renderer->window().gl();
  frontend::SceneRenderer& scene = renderer->scene();
  const char* const names[] = {"game",   "values", "shadows",
                               "shapes", "labels", "shown",  "interface"};
  std::array<double, std::size(names)> seconds{};
  // Past the first two frames: the first counts everything as still, the second takes what
  // moves out of the still shadows again.
  const glm::ivec2 drawable = renderer->window().drawable_size();
  const glm::ivec2 size = frontend::scene_size(drawable, look, 1.0f);
  scene.set_look(look);
  for (int frame = 0; frame < 2; ++frame) {
    view.build();
    scene.build(view.scene().view(), size);
    scene.submit();
    scene.show(drawable);
  }
  const int redraws_before = scene.still_shadow_redraws();
  const double cpu_start = bench::process_seconds();
  for (auto _ : state) {
    clock::time_point start = clock::now();
    std::size_t part = 0;
    const auto lap = [&] {
      const clock::time_point now = clock::now();
      seconds[part++] += std::chrono::duration<double>(now - start).count();
      start = now;
    };
    f.session->step(1.0f / 60);
    lap();
    view.build();
    renderer->font().begin_frame();
    scene.build(view.scene().view(), size);
    lap();
    scene.submit_shadows();
    gl.Finish();
    lap();
    scene.submit_shapes();
    gl.Finish();
    lap();
    scene.submit_labels();
    gl.Finish();
    lap();
    scene.show(drawable);
    gl.Finish();
    lap();
    renderer->ui().draw(view.interface_commands(), frontend::DesignViewport::fit(drawable));
    gl.Finish();
    lap();
  }
  for (std::size_t i = 0; i < std::size(names); ++i)
    state.counters[names[i]] = 1e3 * seconds[i] / double(state.iterations());
  state.counters["cpu_ms"] =
      1e3 * (bench::process_seconds() - cpu_start) / double(state.iterations());
  state.counters["still_shadow_redraws"] =
      double(scene.still_shadow_redraws() - redraws_before) / double(state.iterations());
  state.counters["instances"] = double(view.scene().view().instances.size());
  state.counters["instances_seen"] = double(scene.shapes_seen());
  state.counters["moving_casters"] = double(scene.moving_casters());
  state.counters["scene_pixels"] = double(size.x) * double(size.y);
  state.counters["gpu_mb"] = scene.gpu_bytes() / (1024.0 * 1024.0);
  state.SetLabel(renderer->window().renderer_name());
}
BENCHMARK(BM_WindowFrameParts)
    ->ArgName("tier")
    ->Arg(int(frontend::QualityTier::high))
    ->Arg(int(frontend::QualityTier::medium))
    ->Arg(int(frontend::QualityTier::low))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
