// The staff of the shipped map walk their rounds: every spot they are sent to is reachable and
// wired to the right figure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene_object.hpp"
#include "scenery/front_desk_visitor.hpp"
#include "scenery/office_clerk.hpp"
#include "scenery/office_patroller.hpp"
#include "scenery/walking_clerk.hpp"
#include "tests/support/game_engine.hpp"

namespace {

using platform::engine::SceneObject;
using testing::IsSupersetOf;

// Every component of that class in the scene, switched on or not.
template <class T>
std::vector<T*> all_of(platform::engine::Engine& engine) {
  std::vector<T*> found;
  // A depth-first walk with its own stack. Roots and children go on in reverse, so they come off
  // in scene order, a parent before its children.
  std::vector<SceneObject*> open(engine.scene().roots().rbegin(), engine.scene().roots().rend());
  while (!open.empty()) {
    SceneObject* o = open.back();
    open.pop_back();
    if (auto* c = o->get<T>()) found.push_back(c);
    open.insert(open.end(), o->children().rbegin(), o->children().rend());
  }
  return found;
}

TEST(StaffOnTheMap, EveryFigureCompletesItsRoundWithinAMinuteAndAHalf) {
  auto game = test::make_game_engine();
  auto& engine = game->engine;
  const auto visitors = all_of<前台流动人员>(engine);
  const auto clerks = all_of<文员移动>(engine);
  const auto patrollers = all_of<办公室生产线巡逻员>(engine);
  // The exact counts also guard the uses of element 0 below.
  ASSERT_EQ(visitors.size(), 3u);
  ASSERT_EQ(clerks.size(), 1u);
  ASSERT_EQ(patrollers.size(), 1u);

  // The states each figure has been seen in, keyed by its address because the figures are of
  // different classes.
  std::map<const void*, std::set<int>> seen;
  const auto number = [](auto state) { return static_cast<int>(state); };
  // 2700 frames of 1/30 s make the 90 seconds. States are read after each frame, so every stage of
  // a round has to last until the end of a frame to be noted.
  for (int frame = 0; frame < 90 * 30; ++frame) {
    engine.step(1.0f / 30);
    for (auto* v : visitors) seen[v].insert(number(v->state));
    seen[clerks[0]].insert(number(clerks[0]->state));
    seen[patrollers[0]].insert(number(patrollers[0]->state));
  }
  // A superset is enough: a visitor may also be seen in state 0, but has to reach 1 to 4.
  for (auto* v : visitors) EXPECT_THAT(seen[v], IsSupersetOf({1, 2, 3, 4})) << v->object().path();
  EXPECT_THAT(seen[clerks[0]], IsSupersetOf({0, 1, 2, 3}));
  EXPECT_THAT(seen[patrollers[0]], IsSupersetOf({0, 1, 2, 3}));
  // The wiring has to hold both ways: the seated clerk that the walking figure points to must
  // point back to that same figure.
  EXPECT_EQ(clerks[0]->办公室文员根节点->文员移动, clerks[0]->object().ref());
}

}  // namespace
