// The frame ticks and the animators go in scene order however the scene changes between frames:
// objects switched on and off, made, moved under another parent, given components, destroyed,
// components idle and woken again.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "probe.hpp"
#include "tests/support/files.hpp"

using namespace engine_test;

namespace {

class Ticker : public Component {
 public:
  static std::vector<const Ticker*>& ticked() {
    static std::vector<const Ticker*> t;
    return t;
  }
  void on_frame() override {
    ticked().push_back(this);
    if (in_tick) std::exchange(in_tick, nullptr)();
  }
  void rest(bool idle) {
    this->idle = idle;
    set_idle(idle);
  }
  bool idle = false;
  std::function<void()> in_tick;  // once, in its next tick
};

// What a walk of the scene gives: every ticker of an active object that is not idle, depth first.
std::vector<const Ticker*> scene_order(const Scene& scene) {
  std::vector<const Ticker*> order;
  scene.for_each_active([&](Component& c) {
    if (auto* t = dynamic_cast<Ticker*>(&c); t && !t->idle) order.push_back(t);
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
    switch (random() % 7) {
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
      case 6:
        if (o) {
          auto* ticker = o->get<Ticker>();
          ticker->rest(!ticker->idle);
        }
        break;
    }
    Ticker::ticked().clear();
    t.step();
    ASSERT_EQ(Ticker::ticked(), scene_order(scene)) << "after round " << round;
  }
}

// A component woken during the walk ticks in that frame if its turn is still to come, as it
// would have had it stayed in the list doing nothing; one whose turn has passed waits a frame.
TEST(TickOrder, AComponentWokenDuringTheWalkKeepsItsTurn) {
  TestEngine t;
  t.engine.registry().add<Ticker>("Ticker");
  Scene& scene = t.engine.scene();
  auto ticker = [&](const std::string& name, SceneObject* parent = nullptr) {
    return scene.create(name, parent)->add<Ticker>();
  };
  Ticker* before = ticker("before");
  Ticker* waker = ticker("waker");
  Ticker* after = ticker("after");
  Ticker* late = ticker("late", &after->object());
  Ticker* moved = ticker("moved");
  t.step();
  for (Ticker* idle : {before, after, late}) idle->rest(true);
  Ticker::ticked().clear();
  t.step();
  EXPECT_EQ(Ticker::ticked(), (std::vector<const Ticker*>{waker, moved}));

  // The waker moves a listed object in its tick, then wakes the others.
  waker->in_tick = [&] {
    moved->object().set_parent(&before->object());
    for (Ticker* idle : {before, after, late}) idle->set_idle(false);
  };
  Ticker::ticked().clear();
  t.step();
  auto ticked = Ticker::ticked();
  EXPECT_EQ(std::count(ticked.begin(), ticked.end(), before), 0);
  std::erase(ticked, moved);  // in this frame still at its old place
  EXPECT_EQ(ticked, (std::vector<const Ticker*>{waker, after, late}));
  for (Ticker* awake : {before, after, late}) awake->idle = false;
  Ticker::ticked().clear();
  t.step();
  EXPECT_EQ(Ticker::ticked(), (std::vector<const Ticker*>{before, moved, waker, after, late}));
  EXPECT_EQ(Ticker::ticked(), scene_order(scene));
}

TEST(TickOrder, AnimatorsAdvanceInSceneOrderAfterAMove) {
  const test::TestFolder assets("cocoa-tick-order");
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
}

}  // namespace
