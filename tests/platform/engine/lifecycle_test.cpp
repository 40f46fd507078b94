// The component lifecycle and the frame order on small fixture scenes.

#include <gtest/gtest.h>

#include "probe.hpp"

using namespace engine_test;

namespace {

// Returns the entries and empties the journal, so each expectation sees only what happened since
// the previous one.
std::vector<std::string> take_journal() {
  auto j = journal();
  journal().clear();
  return j;
}

TEST(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
  TestEngine t;
  ASSERT_TRUE(t.engine.load_scene("Scenes/lifecycle").ok());
  // B starts inactive, so neither it nor its child C is created yet.
  EXPECT_EQ(take_journal(),
            (std::vector<std::string>{"A:created", "A:active", "D:created", "D:active"}));
  t.step();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"A:first", "D:first"}));

  // Activation reaches down the tree at once, parent before child, within this call; only the
  // "first" entries wait for the next frame.
  t.engine.scene().find_path("/A/B")->set_active(true);
  EXPECT_EQ(take_journal(),
            (std::vector<std::string>{"B:created", "B:active", "C:created", "C:active"}));
  t.step();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"B:first", "C:first"}));
  // Deactivating A alone notifies its active descendants too, again from the top down.
  t.engine.scene().find_path("/A")->set_active(false);
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"A:inactive", "B:inactive", "C:inactive"}));
}

TEST(Lifecycle, FirstFrameComesBeforeTheFirstTickAndOnlyWhileActive) {
  TestEngine t;
  Probe* p = spawn_probe(t.engine, "P", nullptr, false);
  p->record_ticks = true;
  SceneObject* o = &p->object();
  t.step(3);
  EXPECT_TRUE(take_journal().empty());
  o->set_active(true);
  take_journal();
  t.step(2);
  // The first frame and the first tick fall in the same step, so two steps give one "first" and
  // two ticks.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"P:first", "P:tick", "P:tick"}));
  o->set_active(false);
  // These two frames must add no tick, since the object is inactive throughout.
  t.step(2);
  o->set_active(true);
  t.step();
  // No second first frame after a re-activation.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"P:inactive", "P:active", "P:tick"}));
}

TEST(Lifecycle, ObjectMadeDuringAFrameGetsItsFirstFrameOnTheNextOne) {
  TestEngine t;
  struct Spawner : Component {
    void on_frame() override {
      if (spawned) return;
      spawned = true;
      // The child is created and active immediately, but this frame's first-frame phase has
      // already passed, so its "first" has to wait for the next step.
      spawn_probe(engine(), "child", &object());
    }
    bool spawned = false;
  };
  t.engine.registry().add<Spawner>("Spawner");
  t.engine.scene().create("spawner")->add<Spawner>();
  t.step();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"child:created", "child:active"}));
  t.step();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"child:first"}));
}

TEST(Lifecycle, SiblingFreedWhileItsParentBecomesActiveIsSkipped) {
  TestEngine t;
  // The first child, on becoming active, frees the sibling after it at once.
  struct Culler : Component {
    // Runs while the parent's activation is still working through its children, so the list of
    // children shrinks in the middle of that walk.
    void on_became_active() override {
      if (SceneObject* doomed = object().parent()->child("doomed"))
        engine().scene().destroy_immediate(*doomed);
    }
  };
  t.engine.registry().add<Culler>("Culler");
  SceneObject* parent = t.engine.scene().create("parent", nullptr, false);
  // Creation order matters: the culler must come before its victim, and "kept" after it, to show
  // that the walk goes on past the gap.
  t.engine.scene().create("culler", parent)->add<Culler>();
  spawn_probe(t.engine, "doomed", parent);
  spawn_probe(t.engine, "kept", parent);
  take_journal();
  parent->set_active(true);
  // The doomed probe was never active, so it was never created: nothing of it shows.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"kept:created", "kept:active"}));
  // The culler and "kept" remain.
  EXPECT_EQ(parent->children().size(), 2u);
}

TEST(Lifecycle, FrameOrderIsFirstFramesTicksCallsAnimatorsDestructions) {
  TestEngine t;
  struct Phases : Component {
    static void declare(Declaration<Phases>& d) {
      d.op<&Phases::call>("call");
      d.op<&Phases::event>("event");
    }
    // Puts every phase into one frame: the call with no delay is due in this frame's calls, and
    // destroy() only takes effect at the frame's end. Immediate destruction would lose the tick
    // and the call.
    void on_first_frame() override {
      journal().push_back("first");
      invoke("call", 0);
      engine().scene().destroy(object());
    }
    void on_frame() override { journal().push_back("tick"); }
    void call() { journal().push_back("call"); }
    void event() { journal().push_back("event"); }
    void on_destroyed() override { journal().push_back("destroyed"); }
  };
  t.engine.registry().add<Phases>("Phases");
  // Left unplaced until both components and the controller name are set, so that place() brings in
  // a fully built object.
  SceneObject* o = t.engine.scene().create_unplaced("o", nullptr, true);
  o->add<Phases>();
  auto* animator = o->add<Animator>();
  animator->controller = "Animations/phases";
  t.engine.scene().place(*o);
  // No asset: the animator holds still; the order of the other phases still shows.
  t.step();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"first", "tick", "call", "destroyed"}));
}

TEST(Lifecycle, ShutdownRunsQuitThenDestroyed) {
  TestEngine t;
  ASSERT_TRUE(t.engine.load_scene("Scenes/lifecycle").ok());
  t.step();
  take_journal();
  t.engine.shutdown();
  // Quit goes to all created components before any object is torn down; after that each object
  // becomes inactive and is destroyed before the next one. B and C were never activated, hence
  // never created, and so get neither.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"A:quit", "D:quit", "A:inactive",
                                                      "A:destroyed", "D:inactive", "D:destroyed"}));
  // A second shutdown must find nothing left to notify.
  t.engine.shutdown();
  EXPECT_TRUE(take_journal().empty());
}

TEST(Handles, DestroyedObjectReadsAbsentAndSlotReuseDoesNotRevive) {
  TestEngine t;
  SceneObject* a = t.engine.scene().create("a");
  ObjectRef ref(a);
  // One handle to the object and one to its component: both must read absent once the object is
  // gone.
  Ref<Probe> probe(a->add<Probe>());
  t.engine.scene().destroy(*a);
  EXPECT_TRUE(ref);  // destruction happens at the end of the frame
  t.step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  SceneObject* b = t.engine.scene().create("b");  // likely the same slot
  // A handle that remembered only its slot would now take b for a.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ObjectRef(b));
}

TEST(Handles, DelayedDestructionHappensAtItsFrame) {
  TestEngine t;
  ObjectRef ref(t.engine.scene().create("a"));
  // Three steps of a thirtieth must count as having reached 0.1 s, whatever rounding the sum
  // carries.
  t.engine.scene().destroy(*ref, 0.1);
  t.step(2);  // 0.0667 s
  EXPECT_TRUE(ref);
  t.step(1);  // 0.1 s
  EXPECT_FALSE(ref);
}

TEST(Scene, FindByNameTakesTheFirstActiveInSceneOrder) {
  TestEngine t;
  auto& s = t.engine.scene();
  SceneObject* first = s.create("root1");
  SceneObject* hidden = s.create("twin", first, false);
  SceneObject* deep = s.create("twin", s.create("holder", first));
  // This root-level twin comes after everything under root1. The search goes depth first, so it
  // prefers the twin inside the holder although that one lies deeper.
  s.create("twin");
  EXPECT_EQ(s.find("twin"), deep);
  // Once active, this twin wins because it stands before the holder among root1's children.
  hidden->set_active(true);
  EXPECT_EQ(s.find("twin"), hidden);
  EXPECT_EQ(s.find("none"), nullptr);
}

TEST(Transform, WorldValuesFollowTheParents) {
  TestEngine t;
  auto& s = t.engine.scene();
  SceneObject* parent = s.create("p");
  SceneObject* child = s.create("c", parent);
  parent->set_local_position({100, 0, 0});
  // A quarter turn about the vertical takes +z to +x, so the child's local (0, 0, 10) lies at x =
  // 100 + 10 = 110 in the world, with z = 0.
  parent->set_local_rotation(euler_degrees({0, 90, 0}));
  child->set_local_position({0, 0, 10});
  EXPECT_NEAR(child->position().x, 110, 1e-3);
  EXPECT_NEAR(child->position().z, 0, 1e-3);
  // The target is a world position: the child must face -x in the world even though its parent is
  // turned by 90 degrees.
  child->look_at_flat(child->position() + glm::vec3(-5, 30, 0));  // height is ignored
  EXPECT_NEAR(child->forward().x, -1, 1e-5);
  EXPECT_NEAR(child->forward().y, 0, 1e-5);
  // Two units along the child's own forward, now -x: 110 - 2 = 108.
  child->translate_local_axes({0, 0, 2});
  EXPECT_NEAR(child->position().x, 108, 1e-3);
  // Moving the parent back by 100 carries the child from 108 to 8, so no stale world position may
  // be kept.
  parent->set_local_position({0, 0, 0});
  EXPECT_NEAR(child->position().x, 8, 1e-3);
}

// Walkers step along forward(): its short form for turns about the vertical must give the very
// values of the rotation, or every walk of the game would drift from what it was.
TEST(Transform, ForwardOfATurnAboutTheVerticalIsTheRotationsToTheLastBit) {
  TestEngine t;
  SceneObject* o = t.engine.scene().create("o");
  // Covers straight ahead, a half turn, a quarter turn, a direction barely off the axis and
  // unequal lengths, where rounding could differ between the two ways of computing.
  for (glm::vec3 towards : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), glm::vec3(1, 0, 0),
                            glm::vec3(-3, 0, 0.001f), glm::vec3(0.3f, 0, -7), glm::vec3(-1e-6f, 0, 1),
                            glm::vec3(123.4f, 0, 56.7f), glm::vec3(-5, 0, -5)}) {
    o->look_at_flat(o->position() + towards);
    const glm::vec3 general = o->rotation() * glm::vec3(0, 0, 1);
    // Compared exactly on purpose: a tolerance would hide the tiny differences that add up over a
    // long walk.
    EXPECT_EQ(o->forward(), general) << towards.x << ", " << towards.z;
  }
  // With a pitch of 30 degrees this is no longer a turn about the vertical, so forward() must give
  // the general result, including its height.
  o->set_rotation(euler_degrees({30, 40, 0}));
  EXPECT_EQ(o->forward(), o->rotation() * glm::vec3(0, 0, 1));
}

}  // namespace
