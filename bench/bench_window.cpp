// The window's own work a frame, beside drawing: the whole factory with everything unlocked,
// a minute into the run, flattened into the scene renderer's values and the interface's
// commands (the HUD over the map). No GL: this is what the game's main thread pays before
// the renderers build their vertex data (bench_render).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/session.hpp"
#include "frontend/bridge/frame_builder.hpp"
#include "player/game_global.hpp"

namespace {

using frontend::bridge::FrameBuilder;

struct FullFactory {
  std::unique_ptr<app::Session> session;
  platform::ui::Stage* stage = nullptr;

  FullFactory() {
    app::Options options;
    options.assets = COCOA_ASSETS;
    options.log_level = platform::engine::LogLevel::off;
    session = std::make_unique<app::Session>(options);
    session->start();
    stage = session->engine().service<platform::ui::Stage>();
    GameGlobal::当前角色.新手引导已完成 = true;
    GameGlobal::当前角色.levelUptoMax();
    if (stage) stage->click("点击进入游戏按钮");
    for (int i = 0; i < 60 * 30; ++i) session->step(1.0f / 30);
  }
};

FullFactory& factory() {
  static FullFactory made;
  return made;
}

void BM_FrameValues(benchmark::State& state) {
  FullFactory& f = factory();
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
  FullFactory& f = factory();
  for (auto _ : state) f.session->step(1.0f / 60);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
