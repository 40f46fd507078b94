// The area hot spots: which presses open the area's panel (the main screen's hook), on a small
// stage and on the shipped map.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/builtin_components.hpp"
#include "player/game_global.hpp"
#include "scenery/area_hot_spot.hpp"
#include "tests/scenery/scenery_fixture.hpp"
#include "tests/support/game_engine.hpp"

namespace {

using platform::engine::PointerKind;
using testing::ElementsAre;
using testing::IsEmpty;

// What the finger does: a pointer event, or a frame passing (0.125 s).
enum class Act { down, up, drag_start, drag, frame };

// Puts one hot spot with a shape on the stage and swaps the panel hook for one that notes the
// area's name in `opened`, so a test reads which panels a press would have opened. The interface
// flag, the tutorial flag and the hook are reached without the spot, so the constructor sets them
// to the state in which a tap counts; a test then changes just the one it is about.
class HotSpot : public test::SceneryTest {
 protected:
  HotSpot() {
    GameGlobal::是点ui() = false;
    GameGlobal::当前角色().新手引导已完成 = true;
    功能区域::open_area_panel() = [this](const std::string& area) { opened.push_back(area); };
    make("生产区地面", {0, 0, 0}, nullptr, true, [&](SceneObject& o) {
      spot = o.add<功能区域>();
      spot->区域类型 = "生产区";
      o.add<platform::engine::Shape>();
    });
    step();
  }
  // Plays the acts in order on the spot's object. Pointer events take no time; only `frame` moves
  // the clock, by 0.125 s, so {down, frame, up} is a press of 0.125 s and {down, frame, frame, up}
  // one of 0.25 s.
  void perform(const std::vector<Act>& acts) {
    for (Act act : acts) {
      switch (act) {
        case Act::down:
          engine.pointer(PointerKind::down, spot->object());
          break;
        case Act::up:
          engine.pointer(PointerKind::up, spot->object());
          break;
        case Act::drag_start:
          engine.pointer(PointerKind::drag_start, spot->object());
          break;
        case Act::drag:
          engine.pointer(PointerKind::drag, spot->object());
          break;
        case Act::frame:
          step();
          break;
      }
    }
  }
  功能区域* spot = nullptr;
  std::vector<std::string> opened;
};

struct Press {
  const char* what;
  std::vector<Act> acts;
  bool over_interface;
  bool tutorial_done;
  bool opens;
  // gtest calls this to name the row in a failure.
  friend void PrintTo(const Press& p, std::ostream* os) { *os << p.what; }
};

class Presses : public HotSpot, public testing::WithParamInterface<Press> {};

TEST_P(Presses, OnlyAShortTapAfterTheTutorialAndAwayFromTheInterfaceOpensThePanel) {
  const Press& press = GetParam();
  // Set after the constructor's defaults and before the first act, because the press itself
  // already depends on the interface flag.
  GameGlobal::是点ui() = press.over_interface;
  GameGlobal::当前角色().新手引导已完成 = press.tutorial_done;
  perform(press.acts);
  if (press.opens)
    EXPECT_THAT(opened, ElementsAre("生产区"));
  else
    EXPECT_THAT(opened, IsEmpty());
}

using enum Act;
// Each row after the first changes one thing about the tap that opens. The first three bracket the
// time allowed: 0 s and 0.25 s are refused, 0.125 s passes. The dragged press also lasts a single
// frame, so it is the drag, not the time, that rules it out.
INSTANTIATE_TEST_SUITE_P(
    Scenery, Presses,
    testing::Values(
        Press{"a tap of one frame", {down, frame, up}, false, true, true},
        Press{"a press of two frames is too long", {down, frame, frame, up}, false, true, false},
        Press{
            "a release in the frame of the press measured nothing", {down, up}, false, true, false},
        Press{"a press that turns into a drag",
              {down, frame, drag_start, drag, up},
              false,
              true,
              false},
        Press{"a tap over the interface", {down, frame, up}, true, true, false},
        Press{"a tap during the tutorial", {down, frame, up}, false, false, false}));

TEST_F(HotSpot, AReleaseDuringTheTutorialLeavesThePressTimedSoTheNextTapIsTooLong) {
  GameGlobal::当前角色().新手引导已完成 = false;
  perform({down, frame, up});
  EXPECT_TRUE(spot->countStart);
  // The timing still runs with no finger down: 0.125 s from the press and 0.125 s from this frame.
  perform({frame});
  EXPECT_FLOAT_EQ(spot->time, 0.25f);

  GameGlobal::当前角色().新手引导已完成 = true;
  // The new press does not start from zero but adds to those 0.25 s, which are too long already.
  // Its release opens nothing, yet it stops and clears the timing.
  perform({down, frame, up});
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_FALSE(spot->countStart);
  EXPECT_EQ(spot->time, 0);
  // The completed release started the timing afresh.
  perform({down, frame, up});
  EXPECT_THAT(opened, ElementsAre("生产区"));
}

TEST_F(HotSpot, APressOverTheInterfaceIsNotTimed) {
  GameGlobal::是点ui() = true;
  perform({down, frame, frame});
  EXPECT_FALSE(spot->countStart);
  EXPECT_EQ(spot->time, 0);
}

TEST_F(HotSpot, WithoutTheMainScreenATapOpensNothing) {
  // An empty hook has to be skipped, not called. The time of 0 shows that the release still clears
  // what the frame had counted.
  功能区域::open_area_panel() = nullptr;
  perform({down, frame, up});
  EXPECT_EQ(spot->time, 0);
}

// A finger on a child of the hot spot's object (an office on its floor) reaches it too.
TEST_F(HotSpot, ATapOnAnObjectStandingOnTheHotSpotReachesIt) {
  // The desk carries no hot spot itself, so both events have to climb to its parent.
  auto& desk = make("桌子", {0, 0, 0}, &spot->object());
  engine.pointer(PointerKind::down, desk);
  step();
  engine.pointer(PointerKind::up, desk);
  EXPECT_THAT(opened, ElementsAre("生产区"));
}

// Each of the three areas has a ground shape that a tap on the shipped map opens.
TEST(HotSpotsOnTheMap, EachAreaHasATappableGroundShape) {
  auto game = test::make_game_engine();
  auto& engine = game->engine;
  GameGlobal::是点ui() = false;
  GameGlobal::当前角色().新手引导已完成 = true;
  std::vector<std::string> opened;
  功能区域::open_area_panel() = [&](const std::string& area) { opened.push_back(area); };
  engine.step(0.1f);

  std::vector<功能区域*> ground;
  engine.scene().for_each_active([&](platform::engine::Component& c) {
    // A hot spot counts as ground only if its own object has a shape; those without one are passed
    // over.
    if (auto* spot = dynamic_cast<功能区域*>(&c);
        spot && spot->object().get<platform::engine::Shape>())
      ground.push_back(spot);
  });
  for (const char* area : {"种植区", "生产区", "管理区"}) {
    SCOPED_TRACE(area);
    auto it = std::find_if(ground.begin(), ground.end(),
                           [&](功能区域* s) { return s->区域类型 == area; });
    ASSERT_NE(it, ground.end());
    // Emptied for each area, so that the check below sees this tap alone.
    opened.clear();
    engine.pointer(PointerKind::down, (*it)->object());
    // A frame must pass between press and release, since a press of no measured time opens
    // nothing.
    engine.step(0.1f);
    engine.pointer(PointerKind::up, (*it)->object());
    EXPECT_THAT(opened, ElementsAre(area));
  }
}

}  // namespace
