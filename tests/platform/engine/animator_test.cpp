// The animator: clip events, loops, disabling, position keys.

#include <gtest/gtest.h>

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

}  // namespace
