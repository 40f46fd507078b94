// The frame ticks and the animators go in scene order however the scene changes between frames:
// objects switched on and off, made, moved under another parent, given components, destroyed.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "probe.hpp"

using namespace engine_test;

namespace {

class Ticker : public Component {
 public:
  static std::vector<const Ticker*>& ticked() {
    static std::vector<const Ticker*> t;
    return t;
  }
  void on_frame() override { ticked().push_back(this); }
};

// What a walk of the scene gives: every ticker of an active object, depth first.
std::vector<const Ticker*> scene_order(const Scene& scene) {
  std::vector<const Ticker*> order;
  scene.for_each_active([&](Component& c) {
    if (auto* t = dynamic_cast<Ticker*>(&c)) order.push_back(t);
  });
  return order;
}

TEST(TickOrder, TicksFollowSceneOrderThroughEveryChangeOfTheScene) {
  TestEngine t;
  t.engine.registry().add<Ticker>("Ticker");
  Scene& scene = t.engine.scene();
  std::vector<ObjectRef> objects;
  auto make = [&](SceneObject* parent, bool active) {
    SceneObject* o = scene.create("o" + std::to_string(objects.size()), parent, active);
    o->add<Ticker>();
    objects.emplace_back(o);
  };
  for (int i = 0; i < 6; ++i) make(nullptr, true);
  std::mt19937 random(7);
  auto any = [&]() -> SceneObject* {
    std::erase_if(objects, [](const ObjectRef& r) { return !r; });
    return objects.empty() ? nullptr : objects[random() % objects.size()].get();
  };
  for (int round = 0; round < 400; ++round) {
    SceneObject* o = any();
    SceneObject* other = any();
    switch (random() % 6) {
      case 0:
        if (o) o->set_active(!o->active_self());
        break;
      case 1:
        make(random() % 4 ? o : nullptr, random() % 3 != 0);
        break;
      case 2:
        if (o) o->set_parent(random() % 5 ? other : nullptr);  // refused under a descendant
        break;
      case 3:
        if (o && objects.size() > 4) scene.destroy_immediate(*o);
        break;
      case 4:
        if (o) o->add<Ticker>();
        break;
      case 5:  // two changes to one object before the frame sees either
        if (o) {
          o->set_active(false);
          o->set_parent(other);
          o->set_active(true);
        }
        break;
    }
    Ticker::ticked().clear();
    t.step();
    ASSERT_EQ(Ticker::ticked(), scene_order(scene)) << "after round " << round;
  }
}

TEST(TickOrder, AnimatorsAdvanceInSceneOrderAfterAMove) {
  const auto assets = std::filesystem::temp_directory_path() / "cocoa-tick-order";
  std::filesystem::create_directories(assets);
  std::ofstream(assets / "clip.json")
      << R"({"default": "a", "states": {"a": {"length": 10, "events": [{"time": 0.01, "op": "ping"}]}}})";
  Engine e(EngineConfig{assets, {}, "test"});
  e.log().set_stderr_level(LogLevel::off);
  e.registry().add<Probe>("Probe");
  journal().clear();
  auto animated = [&](const std::string& name, SceneObject* parent) {
    SceneObject* o = e.scene().create_unplaced(name, parent, true);
    o->add<Probe>()->tag = name;
    o->add<Animator>()->controller = "clip.json";
    e.scene().place(*o);
    return o;
  };
  SceneObject* a = animated("a", nullptr);
  SceneObject* b = animated("b", nullptr);
  animated("c", a);
  b->set_parent(a);  // now a, c, b in scene order
  journal().clear();
  e.step(1.0f / 30);
  std::vector<std::string> events;
  for (const auto& line : journal())
    if (line.find("ping") != std::string::npos) events.push_back(line);
  EXPECT_EQ(events, (std::vector<std::string>{"a:ping@1", "c:ping@1", "b:ping@1"}));
  std::filesystem::remove_all(assets);
}

}  // namespace
