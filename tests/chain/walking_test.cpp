// The shared walking step on a bare engine: when an agent arrives, how far a step goes, the
// turn about the vertical axis only, the path form, and the order of an arrival's effects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "chain/raw/walking.hpp"
#include "platform/engine/engine.hpp"

namespace {

namespace engine = platform::engine;
using chain::PathResult;
using chain::StepResult;

// Walks one agent, starting at the origin, through a bare engine with no game world. The fixture's
// step() passes the same movedir_ and mover on each call, as a real agent would from frame to
// frame. Single steps are checked through walk_step, routes through walk_path_step, which also
// advances an index held by the caller, and whole agents through move_agent, which here works on
// NotingAgent, a plain struct offering the members it needs.
class Walking : public ::testing::Test {
 protected:
  Walking() : engine_(engine::EngineConfig{}) {
    agent_ = engine_.scene().create("agent");
    mover_ = agent_->add<engine::CharacterMover>();
  }
  engine::SceneObject* point(const std::string& name, glm::vec3 at) {
    auto* o = engine_.scene().create(name);
    o->set_position(at);
    return o;
  }
  StepResult step(const engine::SceneObject* target, int stop, float speed, float dt) {
    return chain::walk_step(*agent_, target, stop, speed, movedir_, mover_, dt);
  }

  // Declared before the agent and mover pointers because both point into its scene.
  engine::Engine engine_;
  engine::SceneObject* agent_;
  engine::CharacterMover* mover_;
  glm::vec3 movedir_{0.0f};
};

TEST_F(Walking, AStepGoesForwardTwiceTheFrameTimeTheSpeed) {
  const auto* goal = point("goal", {0, 0, 1000});
  EXPECT_EQ(step(goal, 60, 50, 0.1f), StepResult::walking);
  EXPECT_NEAR(agent_->position().z, 10.0f, 1e-4f);  // 2 x 0.1 s x 50
  // The direction is stored doubled but before frame time and speed are applied: 2 here, then 2 x
  // 0.1 x 50 = 10 for the move.
  EXPECT_NEAR(movedir_.z, 2.0f, 1e-5f);
}

TEST_F(Walking, AnAgentWithinTheStopDistanceArrivesWithoutMoving) {
  const auto* goal = point("goal", {0, 0, 59});
  EXPECT_EQ(step(goal, 60, 50, 0.1f), StepResult::arrived);
  EXPECT_EQ(agent_->position(), glm::vec3(0.0f));
  EXPECT_EQ(movedir_, glm::vec3(0.0f));
}

TEST_F(Walking, TheDistanceCountsHeightButTheTurnDoesNot) {
  // 50 away on the ground and 30 up: 58 in all, within 60.
  const auto* high = point("high", {50, 30, 0});
  EXPECT_EQ(step(high, 60, 50, 0.1f), StepResult::arrived);
  // The agent turns to its target even on the step that finds it has arrived; the 30 of height
  // leaves no tilt in the forward vector.
  EXPECT_NEAR(agent_->forward().x, 1.0f, 1e-5f);
  EXPECT_NEAR(agent_->forward().y, 0.0f, 1e-5f);
}

TEST_F(Walking, WithNoFrameTimeTheAgentTurnsButStays) {
  const auto* goal = point("goal", {-300, 0, 0});
  // A zero frame time makes the move zero, yet the result is still walking and the turn is made.
  EXPECT_EQ(step(goal, 60, 50, 0.0f), StepResult::walking);
  EXPECT_NEAR(agent_->forward().x, -1.0f, 1e-5f);
  EXPECT_EQ(agent_->position(), glm::vec3(0.0f));
}

TEST_F(Walking, NoTargetIsNoStep) {
  EXPECT_EQ(step(nullptr, 60, 50, 0.1f), StepResult::no_target);
  EXPECT_EQ(agent_->position(), glm::vec3(0.0f));
}

TEST_F(Walking, APathIsWalkedPointByPointAndEndsAtItsLast) {
  const std::vector<engine::ObjectRef> path = {point("a", {0, 0, 100}), point("b", {100, 0, 100})};
  int index = 0;
  std::vector<PathResult> results;
  // A frame covers 2 x 1/30 x 50, about 3.3, so the two legs take roughly 50 frames; 200 only
  // stops a walk that never ends.
  for (int i = 0; i < 200 && (results.empty() || results.back() != PathResult::arrived); ++i) {
    const auto r = chain::walk_path_step(*agent_, path, index, 20, 50, movedir_, mover_, 1.0f / 30);
    if (r != PathResult::walking) results.push_back(r);
  }
  EXPECT_THAT(results, testing::ElementsAre(PathResult::waypoint_reached, PathResult::arrived));
  // The index moved from 0 to 1 at the first point and stays on the last one at the end, so it
  // never runs past the path.
  EXPECT_EQ(index, 1);
  EXPECT_LT(glm::distance(agent_->position(), path.back()->position()), 20.0f);
}

TEST_F(Walking, APathOfOnePointEndsOnItsFirstArrival) {
  const std::vector<engine::ObjectRef> path = {point("a", {0, 0, 10})};
  int index = 0;
  // The point is 10 away, within the stop distance of 20, and being also the last it gives arrived
  // with no waypoint_reached before it.
  EXPECT_EQ(chain::walk_path_step(*agent_, path, index, 20, 50, movedir_, mover_, 0.1f),
            PathResult::arrived);
  EXPECT_EQ(index, 0);
  const std::vector<engine::ObjectRef> none;
  // An empty path is answered before index 0 is used to read an element.
  EXPECT_EQ(chain::walk_path_step(*agent_, none, index, 20, 50, movedir_, mover_, 0.1f),
            PathResult::no_target);
}

// An agent as move_agent sees one: it notes each animation it is asked for, with the state it
// had at that moment.
struct NotingAgent {
  NotingAgent(engine::SceneObject& self, engine::SceneObject* goal, engine::CharacterMover* mover)
      : self(self), target(goal), controller(mover) {}

  engine::SceneObject& self;
  engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  engine::Ref<engine::CharacterMover> controller;
  int state = 0;
  float dt = 0.1f;
  std::vector<std::string> cues;

  engine::SceneObject& object() const { return self; }
  float frame_time() const { return dt; }
  void 播放动画(std::string_view name, float) {
    // Joins the name and the current state, so an order of writes that leaves no other trace can
    // be checked afterwards.
    cues.push_back(std::string(name) + "@" + std::to_string(state));
  }
};

TEST_F(Walking, AnArrivalWritesItsStateBeforeItsAnimation) {
  NotingAgent a(*agent_, point("goal", {0, 0, 100}), mover_);
  chain::move_agent(a, "走", 60, 50.0f, 7, "到了");
  EXPECT_THAT(a.cues, testing::ElementsAre("走@0"));
  // The first call left 90 to go and each further one covers 10, so the agent comes within 60 well
  // before the ten calls are over.
  for (int i = 0; i < 10; ++i) chain::move_agent(a, "走", 60, 50.0f, 7, "到了");
  EXPECT_EQ(a.state, 7);
  // Had the animation been asked for before the state was written, this entry would end in @0.
  EXPECT_EQ(a.cues.back(), "到了@7");
}

}  // namespace
