#pragma once
// A component that writes what happens to it into a shared journal, for lifecycle tests.

#include <string>
#include <vector>

#include "platform/engine/declaration.hpp"
#include "platform/engine/engine.hpp"

namespace engine_test {

using namespace platform::engine;

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public Component {
 public:
  static void declare(Declaration<Probe>& d) {
    d.field("tag", &Probe::tag);
    d.field("friend", &Probe::friend_object);
    d.field("others", &Probe::others);
    d.field("partner", &Probe::partner);
    d.field("count", &Probe::count);
    d.field("speed", &Probe::speed);
    d.op<&Probe::ping>("ping");
    d.op<&Probe::take_int>("take_int");
    d.op<&Probe::take_float>("take_float");
    d.op<&Probe::take_string>("take_string");
    d.op<&Probe::take_mood>("take_mood");
  }
  enum class Mood : std::int32_t { calm = 0, busy = 7 };
  std::string tag;
  ObjectRef friend_object;
  std::vector<ObjectRef> others;
  Ref<Probe> partner;
  int count = 0;
  float speed = 0;
  bool record_ticks = false;

  void note(const std::string& what) { journal().push_back(tag + ":" + what); }
  void on_created() override { note("created"); }
  void on_became_active() override { note("active"); }
  void on_became_inactive() override { note("inactive"); }
  void on_first_frame() override { note("first"); }
  void on_frame() override {
    if (record_ticks) note("tick");
  }
  void on_application_quit() override { note("quit"); }
  void on_destroyed() override { note("destroyed"); }
  void ping() { note("ping@" + std::to_string(engine().clock().frames())); }
  void take_int(int v) { note("int " + std::to_string(v)); }
  void take_float(float v) { note("float " + std::to_string(v)); }
  void take_string(const std::string& v) { note("string " + v); }
  void take_mood(Mood m) { note(m == Mood::busy ? "busy" : "mood " + std::to_string(int(m))); }
};

// A probe on a new object; the tag is set before the object is placed, so its lifecycle shows.
inline Probe* spawn_probe(Engine& engine, const std::string& name, SceneObject* parent = nullptr,
                          bool active = true) {
  SceneObject* o = engine.scene().create_unplaced(name, parent, active);
  auto* p = o->add<Probe>();
  p->tag = name;
  engine.scene().place(*o);
  return p;
}

// A fresh engine on the engine fixtures, with the probe registered and the log captured.
struct TestEngine {
  // `drawn`: whether a front end draws the scene, as the window does and a headless run not.
  explicit TestEngine(bool drawn = true)
      : engine(EngineConfig{COCOA_TEST_FIXTURES "/engine", {}, "test", false, drawn}) {
    engine.log().set_stderr_level(LogLevel::off);
    engine.log().set_capture(LogLevel::info);
    engine.registry().add<Probe>("Probe");
    journal().clear();
  }
  void step(int frames = 1, float dt = 1.0f / 30) {
    for (int i = 0; i < frames; ++i) engine.step(dt);
  }
  Probe* probe(std::string_view name) {
    SceneObject* o = engine.scene().find_path(name);
    return o ? o->get<Probe>() : nullptr;
  }
  Engine engine;
};

}  // namespace engine_test
