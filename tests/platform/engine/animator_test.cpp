// The animator: clip events, loops, disabling, position keys and the objects they move.

#include <gtest/gtest.h>

#include <functional>

#include "probe.hpp"

using namespace engine_test;

namespace {

struct AnimatedBox {
  explicit AnimatedBox(TestEngine& t) : t(t) {
    box = t.engine.instantiate("Prefab/box");
    animator = box->get<Animator>();
    journal().clear();
  }
  std::size_t count(const std::string& what) const {
    return static_cast<std::size_t>(std::count(journal().begin(), journal().end(), what));
  }
  TestEngine& t;
  SceneObject* box;
  Animator* animator;
};

TEST(Animator, LoopingClipFiresItsEventsOnEveryCycle) {
  TestEngine t;
  AnimatedBox b(t);
  EXPECT_EQ(b.animator->current_state(), "idle");
  b.animator->cross_fade("beat", 0);
  t.step(30, 0.1f);  // 3 s: six cycles of 0.5 s
  EXPECT_EQ(b.count("Box:int 7"), 6u);
}

TEST(Animator, DisabledAnimatorHoldsStillAndFiresNothing) {
  TestEngine t;
  AnimatedBox b(t);
  b.animator->cross_fade("beat", 0);
  b.animator->set_enabled(false);
  t.step(30, 0.1f);
  EXPECT_EQ(b.count("Box:int 7"), 0u);
  EXPECT_FLOAT_EQ(b.animator->clip_time(), 0);
  b.animator->set_enabled(true);  // and goes on from where it stood
  t.step(10, 0.1f);
  EXPECT_EQ(b.count("Box:int 7"), 2u);
  EXPECT_NEAR(b.animator->clip_time(), 0, 1e-4);
}

TEST(Animator, NonLoopingClipFiresItsEndEventOnceAndRestartsOnRequest) {
  TestEngine t;
  AnimatedBox b(t);
  b.animator->cross_fade("once", 0);
  t.step(4, 0.1f);
  EXPECT_NEAR(b.box->child("Lid")->local_position().y, 8, 1e-4);
  EXPECT_EQ(b.count("Box:ping@5"), 0u);
  t.step(10, 0.1f);
  EXPECT_EQ(b.count("Box:ping@5"), 1u);
  EXPECT_NEAR(b.box->child("Lid")->local_position().y, 10, 1e-4);
  b.animator->cross_fade("once", 0);  // a finished action restarts
  t.step(10, 0.1f);
  EXPECT_EQ(b.count("Box:ping@19"), 1u);
}

// A track moves the object that its path names at each frame, whatever changed in the tree
// since the clip started: here the box has a second child named "Lid", which the path reaches
// once the first is renamed, destroyed or moved out; the first stays where it was left.
TEST(Animator, TrackFollowsItsPathThroughChangesOfTheTree) {
  struct Case {
    const char* name;
    std::function<void(Scene&, SceneObject& first)> change;
    bool first_remains;
  };
  const Case cases[] = {
      {"renamed", [](Scene&, SceneObject& first) { first.set_name("Old lid"); }, true},
      {"destroyed", [](Scene& scene, SceneObject& first) { scene.destroy_immediate(first); },
       false},
      {"moved out", [](Scene&, SceneObject& first) { first.set_parent(nullptr); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    AnimatedBox b(t);
    SceneObject* first = b.box->child("Lid");
    SceneObject* second = t.engine.scene().create("Lid", b.box);
    b.animator->cross_fade("once", 0);
    t.step(2, 0.1f);
    EXPECT_EQ(second->local_position(), glm::vec3(0));
    c.change(t.engine.scene(), *first);
    const glm::vec3 left_at = c.first_remains ? first->local_position() : glm::vec3();
    t.step(2, 0.1f);  // 0.4 s into the clip: 8 of the 10 units
    EXPECT_NEAR(second->local_position().y, 8, 1e-4);
    if (c.first_remains) {
      EXPECT_EQ(first->local_position(), left_at);
    }
  }
}

// With nothing drawing the scene, a clip runs and fires its events at the same times, and
// leaves the objects its tracks name where they are.
TEST(Animator, AClipOfAnUndrawnSceneFiresTheSameEventsAndMovesNothing) {
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "drawn" : "not drawn");
    TestEngine t(drawn);
    AnimatedBox b(t);
    b.animator->cross_fade("once", 0);
    t.step(14, 0.1f);
    EXPECT_EQ(b.count("Box:ping@5"), 1u);
    EXPECT_NEAR(b.box->child("Lid")->local_position().y, drawn ? 10 : 5, 1e-4);
  }
}

TEST(Animator, UnknownStateChangesNothing) {
  TestEngine t;
  AnimatedBox b(t);
  b.animator->cross_fade("beat", 0);
  t.step(2, 0.1f);
  b.animator->cross_fade("no such state", 0);
  EXPECT_EQ(b.animator->current_state(), "beat");
  EXPECT_NEAR(b.animator->clip_time(), 0.2, 1e-5);
  b.animator->cross_fade("beat", 0);  // a looping state already playing keeps playing
  EXPECT_NEAR(b.animator->clip_time(), 0.2, 1e-5);
}

// A member of another kind than the format's is an error of its place, never a throw: what
// could be read plays.
TEST(AnimatorAsset, MembersOfAnotherKindAreErrorsOfTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": {"a": {"tracks": [{"path": [1], "keys": []}]}}})",
       "states.a.tracks[0]: expected"},
      {R"({"states": {"a": {"tracks": [7]}}})", "states.a.tracks[0]: expected"},
      {R"({"states": {"a": {"tracks": {"path": "x"}}}})", "states.a.tracks: expected a list"},
      {R"({"states": {"a": {"events": "soon"}}})", "states.a.events: expected a list"},
      {R"({"states": {"a": {"events": [{"time": "1", "op": "x"}]}}})",
       "states.a.events[0]: expected"},
      {R"({"states": {"a": {"length": "long"}}})", "states.a.length: expected a number"},
      {R"({"states": {"a": {"length": 1e300}}})", "states.a.length: expected a number"},
      {R"({"states": {"a": {"loop": 1}}})", "states.a.loop: expected true or false"},
      {R"({"states": {"a": {"tracks": [{"keys": [[0, 1, 2, 1e300]]}]}}})",
       "a key is [time, x, y, z]"},
      {R"({"default": 3, "states": {}})", "default: expected the name of a state"},
      {R"({"states": 5})", "states: expected an object of states"},
  };
  for (const auto& [text, error] : cases) {
    std::vector<std::string> errors;
    const auto asset = parse_animator_asset("Animations/x", text, errors);
    ASSERT_FALSE(errors.empty()) << text;
    EXPECT_NE(errors.front().find(error), std::string::npos) << text << " -> " << errors.front();
    EXPECT_NE(asset, nullptr) << text;
  }
}

}  // namespace
