// The engine's costs: a frame of many components, a named call against a direct call, a
// preference write, and a log line that no sink keeps.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/declaration.hpp"
#include "platform/engine/engine.hpp"

namespace engine = platform::engine;

namespace {

class Walker : public engine::Component {
 public:
  static void declare(engine::Declaration<Walker>& d) { d.op<&Walker::bump>("bump"); }
  void on_frame() override {
    glm::vec3 p = object().position();
    if (glm::distance(p, goal) >= 1) object().translate_world(glm::vec3(0, 0, 1) * frame_time());
  }
  void bump() { benchmark::DoNotOptimize(++count); }
  glm::vec3 goal{0, 0, 1e9f};
  int count = 0;
};

struct World {
  World() : e(engine::EngineConfig{std::filesystem::temp_directory_path(), {}, "bench"}) {
    e.log().set_stderr_level(engine::LogLevel::off);
    e.registry().add<Walker>("Walker");
  }
  engine::Engine e;
};

void BM_FrameOfWalkers(benchmark::State& state) {
  World w;
  for (int i = 0; i < state.range(0); ++i) w.e.scene().create("w")->add<Walker>();
  w.e.step(1.0f / 30);
  for (auto _ : state) w.e.step(1.0f / 30);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfWalkers)->Arg(10)->Arg(100)->Arg(1000);

void BM_FrameOfIdleComponents(benchmark::State& state) {
  World w;
  // Objects without a frame tick (markers, shapes): they cost nothing per frame.
  for (int i = 0; i < state.range(0); ++i) w.e.scene().create("marker")->add<engine::Shape>();
  w.e.step(1.0f / 30);
  for (auto _ : state) w.e.step(1.0f / 30);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000);

void BM_DirectCall(benchmark::State& state) {
  World w;
  auto* walker = w.e.scene().create("w")->add<Walker>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(walker);
    walker->bump();
  }
}
BENCHMARK(BM_DirectCall);

void BM_NamedCall(benchmark::State& state) {
  World w;
  auto* walker = w.e.scene().create("w")->add<Walker>();
  static const engine::OpName bump("bump");
  for (auto _ : state) w.e.call(*walker, bump);
}
BENCHMARK(BM_NamedCall);

void BM_UpwardMessageThreeLevels(benchmark::State& state) {
  World w;
  auto* top = w.e.scene().create("top");
  top->add<Walker>();
  auto* leaf = w.e.scene().create("leaf", w.e.scene().create("mid", top));
  static const engine::OpName bump("bump");
  for (auto _ : state) w.e.send_upwards(*leaf, bump);
}
BENCHMARK(BM_UpwardMessageThreeLevels);

void BM_DelayedCallFire(benchmark::State& state) {
  World w;
  auto* walker = w.e.scene().create("w")->add<Walker>();
  for (auto _ : state) {
    walker->invoke("bump", 0);
    w.e.scheduler().run_due(w.e.time());
  }
}
BENCHMARK(BM_DelayedCallFire);

void BM_PreferenceWrite(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "cocoa-bench-prefs";
  std::filesystem::create_directories(dir);
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::off);
  engine::PreferenceStore store(dir / "prefs.json", log);
  std::string record(2000, 'x');
  for (auto _ : state) store.set("moppnlgd", record);  // the main thread's share only
  store.flush();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceWrite);

void BM_LogLineNotWritten(benchmark::State& state) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::off);
  int n = 0;
  for (auto _ : state) log.info("区域名称 {} 科技名 {}  等级 {}", "种植区", "采集速度", ++n);
}
BENCHMARK(BM_LogLineNotWritten);

}  // namespace
