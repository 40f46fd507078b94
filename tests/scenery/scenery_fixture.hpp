#pragma once
// A small stage for the scenery's components: an engine over the shipped assets (for their
// animator assets and templates) with every game class registered and no scene loaded; the
// tests build the few objects they need and step it with a fixed dt that is exact in binary.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/engine.hpp"
#include "tests/support/stepping.hpp"
#include "world/game_components.hpp"

namespace test {

class SceneryTest : public ::testing::Test {
 protected:
  using SceneObject = platform::engine::SceneObject;
  static constexpr float kDt = 0.125f;

  SceneryTest() : engine(config()) {
    engine.log().set_stderr_level(platform::engine::LogLevel::off);
    engine.log().set_capture(platform::engine::LogLevel::info);
    world::register_game_components(engine.registry());
  }
  ~SceneryTest() override {
    engine.shutdown();
  }

  // An object at a world position; `build` adds its components and sets their fields before
  // the object joins the running scene (so an animator finds its asset when it is created).
  SceneObject& make(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr,
                    bool active = true, const std::function<void(SceneObject&)>& build = {}) {
    SceneObject* o = engine.scene().create_unplaced(name, parent, active);
    o->set_position(position);
    if (build) build(*o);
    engine.scene().place(*o);
    return *o;
  }
  // A walking figure: a character mover and an animator of the asset.
  template <class T>
  T& make_walker(const std::string& name, glm::vec3 position, const std::string& animations,
                 SceneObject* parent = nullptr, bool active = true) {
    T* walker = nullptr;
    make(name, position, parent, active, [&](SceneObject& o) {
      walker = o.add<T>();
      o.add<platform::engine::CharacterMover>();
      o.add<platform::engine::Animator>()->controller = animations;
    });
    return *walker;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kDt);
  }
  void run_for(double seconds) { step(static_cast<int>(seconds / kDt + 0.5)); }
  // The wait of tests/support/stepping.hpp, on this engine at kDt.
  template <class Holds>
  bool check_then_step_until(Holds&& holds, double max_seconds) {
    return test::check_then_step_until(engine, kDt, holds, max_seconds);
  }
  double now() const { return engine.time(); }

  static std::string animation_of(const SceneObject& o) {
    auto* animator = o.get<platform::engine::Animator>();
    return animator ? std::string(animator->current_state()) : std::string();
  }

 private:
  static platform::engine::EngineConfig config() {
    platform::engine::EngineConfig c;
    c.assets = COCOA_ASSETS;
    return c;
  }

 public:
  platform::engine::Engine engine;
};

}  // namespace test
