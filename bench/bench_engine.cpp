// The engine's costs: a frame of many components; named calls (a call, a message, an upward
// message, a delayed call, an animation event) against a direct call; a preference write; and
// a log line that no sink keeps against one that a sink keeps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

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
  // Out of line, so that a direct call is a real call, as a named call's final step is.
  [[gnu::noinline]] void bump() { benchmark::DoNotOptimize(++count); }
  glm::vec3 goal{0, 0, 1e9f};
  int count = 0;
};

struct World {
  explicit World(std::filesystem::path assets = std::filesystem::temp_directory_path())
      : e(engine::EngineConfig{std::move(assets), {}, "bench"}) {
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

void BM_MessageToOneObject(benchmark::State& state) {
  World w;
  auto* object = w.e.scene().create("w");
  object->add<engine::Shape>();  // a component without the operation is passed over
  object->add<Walker>();
  static const engine::OpName bump("bump");
  for (auto _ : state) w.e.send_message(*object, bump);
}
BENCHMARK(BM_MessageToOneObject);

void BM_UpwardMessageThreeLevels(benchmark::State& state) {
  World w;
  auto* top = w.e.scene().create("top");
  top->add<Walker>();
  auto* leaf = w.e.scene().create("leaf", w.e.scene().create("mid", top));
  static const engine::OpName bump("bump");
  for (auto _ : state) w.e.send_upwards(*leaf, bump);
}
BENCHMARK(BM_UpwardMessageThreeLevels);

// The argument is how many other calls wait meanwhile (the full factory has some hundreds).
void BM_DelayedCallFire(benchmark::State& state) {
  World w;
  auto* walker = w.e.scene().create("w")->add<Walker>();
  static const engine::OpName bump("bump");
  for (int i = 0; i < state.range(0); ++i) walker->invoke_repeating(bump, 1000 + i, 1);
  for (auto _ : state) {
    walker->invoke(bump, 0);
    w.e.scheduler().run_due(w.e.time());
  }
}
BENCHMARK(BM_DelayedCallFire)->Arg(0)->Arg(300);

// Many repeating calls that fall due in one frame, as the agents' once-a-second checks do:
// the cost of each fire in such a frame.
void BM_RepeatingCallsDueTogether(benchmark::State& state) {
  World w;
  static const engine::OpName bump("bump");
  for (int i = 0; i < 300; ++i) {
    auto* walker = w.e.scene().create("w")->add<Walker>();
    walker->invoke_repeating(bump, i < 60 ? 0 : 0.5 + i * 0.01, 1);
  }
  for (auto _ : state) {
    w.e.clock().advance(1);
    w.e.scheduler().run_due(w.e.time());
  }
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_RepeatingCallsDueTogether);

// The same with the name given as text, as most of the game's calls give it.
void BM_DelayedCallByText(benchmark::State& state) {
  World w;
  auto* walker = w.e.scene().create("w")->add<Walker>();
  for (auto _ : state) {
    walker->invoke("bump", 0);
    w.e.scheduler().run_due(w.e.time());
  }
}
BENCHMARK(BM_DelayedCallByText);

// A frame of animators whose clip is shorter than a frame with an event at its start, so that
// every frame fires at least one event per animator ("events" a frame). Against the same
// animators with no event, the difference is the events' cost.
void animators_frame(benchmark::State& state, const char* clip_events) {
  const auto assets = std::filesystem::temp_directory_path() / "cocoa-bench-animator";
  std::filesystem::create_directories(assets);
  std::ofstream(assets / "clip.json")
      << R"({"default": "a", "states": {"a": {"length": 0.02, "loop": true, "events": )"
      << clip_events << "}}}";
  World w(assets);
  std::vector<Walker*> walkers;
  for (int i = 0; i < 100; ++i) {
    auto* object = w.e.scene().create_unplaced("a", nullptr, true);
    walkers.push_back(object->add<Walker>());
    walkers.back()->goal = glm::vec3(0);  // at its goal: its tick does nothing
    object->add<engine::Animator>()->controller = "clip.json";
    w.e.scene().place(*object);
  }
  w.e.step(1.0f / 30);
  for (Walker* walker : walkers) walker->count = 0;
  for (auto _ : state) w.e.step(1.0f / 30);
  double fired = 0;
  for (Walker* walker : walkers) fired += walker->count;
  state.counters["events"] = fired / double(state.iterations());
  std::filesystem::remove_all(assets);
}

void BM_AnimationEvent(benchmark::State& state) {
  animators_frame(state, R"([{"time": 0, "op": "bump"}])");
}
BENCHMARK(BM_AnimationEvent);

void BM_AnimatorWithoutEvent(benchmark::State& state) {
  animators_frame(state, "[]");
}
BENCHMARK(BM_AnimatorWithoutEvent);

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

// The same line kept by the capture, the cheapest sink: what formatting a kept line costs.
void BM_LogLineKept(benchmark::State& state) {
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::off);
  log.set_capture(engine::LogLevel::info);
  int n = 0;
  for (auto _ : state) {
    log.info("区域名称 {} 科技名 {}  等级 {}", "种植区", "采集速度", ++n);
    if (log.captured().size() >= 1024) log.clear_capture();
  }
}
BENCHMARK(BM_LogLineKept);

}  // namespace
