// The office and front-desk figures on small stages: the visitors' waves, their stop at the
// desk and their exit, the clerk's trips to the cabinet, the patroller's two stops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <ostream>
#include <vector>

#include "platform/engine/scene_object.hpp"
#include "scenery/front_desk_visitor.hpp"
#include "scenery/front_desk_visitor_control.hpp"
#include "scenery/office_clerk.hpp"
#include "scenery/office_patroller.hpp"
#include "scenery/walking_clerk.hpp"
#include "tests/scenery/scenery_fixture.hpp"

namespace {

using platform::engine::euler_degrees;
using testing::DoubleEq;
using testing::ElementsAre;
using Visitor = 前台流动人员::State;
using Clerk = 办公室文员::State;
using Walker = 文员移动::State;
using Patroller = 办公室生产线巡逻员::State;

float flat_distance(const platform::engine::SceneObject& a,
                    const platform::engine::SceneObject& b) {
  const glm::vec3 d = a.position() - b.position();
  return glm::length(glm::vec2(d.x, d.z));
}

// A front desk 260 units from its door: a visitor (speed 25, so 50 units a second) walks in
// in 4.625 s.
class FrontDesk : public test::SceneryTest {
 protected:
  FrontDesk() {
    auto& front = make("前台", {0, 0, 0});
    desk = &make("前台点", {0, 0, 260}, &front);
    door = &make("门口", {0, 0, 0}, &front);
    visitor = &make_walker<前台流动人员>("前台流动人员", {300, 7, 300}, "Animations/前台流动人员",
                                         &front, false);
    visitor->前台 = desk;
    visitor->门口 = door;
    make("前台流动人员控制", {0, 0, 0}, &front, true, [&](SceneObject& o) {
      control = o.add<前台流动人员控制>();
      control->客人列表 = {&visitor->object()};
    });
  }
  SceneObject* desk;
  SceneObject* door;
  前台流动人员* visitor;
  前台流动人员控制* control = nullptr;
};

TEST_F(FrontDesk, AWaveComesAtOnceAndThenEvery20Seconds) {
  std::vector<double> waves;
  Visitor last = visitor->state;
  for (double t = 0; t < 65; t += kDt) {
    step();
    if (visitor->state == Visitor::走向前台 && last != Visitor::走向前台) waves.push_back(now());
    last = visitor->state;
  }
  EXPECT_THAT(waves,
              ElementsAre(DoubleEq(0.125), DoubleEq(20.125), DoubleEq(40.125), DoubleEq(60.125)));
}

TEST_F(FrontDesk, AVisitorStartsAtTheDoorKeepingItsHeight) {
  step();
  EXPECT_TRUE(visitor->object().active());
  EXPECT_EQ(visitor->state, Visitor::走向前台);
  EXPECT_EQ(visitor->object().position(), glm::vec3(0, 7, 0));
}

TEST_F(FrontDesk, AVisitorStandsFiveSecondsAtTheDeskThenVanishesAtTheDoor) {
  ASSERT_TRUE(check_then_step_until([&] { return visitor->state == Visitor::在前台; }, 10));
  const double arrived = now();
  EXPECT_LT(glm::distance(visitor->object().position(), desk->position()), 30);
  EXPECT_EQ(animation_of(visitor->object()), "停");
  const glm::vec3 at_desk = visitor->object().position();

  ASSERT_TRUE(check_then_step_until([&] { return visitor->state == Visitor::走向门口; }, 10));
  EXPECT_DOUBLE_EQ(now() - arrived, 5);
  EXPECT_EQ(visitor->object().position(), at_desk);
  step();
  EXPECT_EQ(animation_of(visitor->object()), "走");

  ASSERT_TRUE(check_then_step_until([&] { return visitor->state == Visitor::离开了; }, 10));
  EXPECT_FALSE(visitor->object().active_self());
  EXPECT_LT(glm::distance(visitor->object().position(), door->position()), 30);
  // Switched off, it stays where it vanished until the next wave.
  const glm::vec3 gone_at = visitor->object().position();
  run_for(2);
  EXPECT_EQ(visitor->object().position(), gone_at);
}

TEST_F(FrontDesk, AWaveDuringAVisitSendsItBackToTheDoorButKeepsItsLeaveTimer) {
  ASSERT_TRUE(check_then_step_until([&] { return visitor->state == Visitor::在前台; }, 10));
  const double arrived = now();
  run_for(2);
  control->创建客人();
  EXPECT_EQ(visitor->state, Visitor::走向前台);
  EXPECT_FLOAT_EQ(flat_distance(visitor->object(), *door), 0);
  // Still on its way in when the earlier leave comes due: it turns round.
  ASSERT_TRUE(check_then_step_until([&] { return visitor->state == Visitor::走向门口; }, 10));
  EXPECT_DOUBLE_EQ(now() - arrived, 5);
}

// An office with the desk and the cabinet `cabinet_distance` apart; the clerk walks at 10,
// so 20 units a second.
class Office : public test::SceneryTest {
 protected:
  void build(float cabinet_distance) {
    desk = &make("办公桌点", {0, 0, 0});
    cabinet = &make("书架点", {cabinet_distance, 0, 0});
    auto& root = make("办公室文员", {0, 0, 0}, nullptr, true,
                      [&](SceneObject& o) { clerk = o.add<办公室文员>(); });
    typing = &make("文员打字", {0, 0, 0}, &root);
    walker = &make_walker<文员移动>("文员移动", {0, 0, 0}, "Animations/文员", &root, false);
    walker->办公室文员根节点 = clerk;
    walker->书架 = cabinet;
    walker->办公桌 = desk;
    clerk->文员打字 = typing;
    clerk->文员移动 = &walker->object();
    // As a figure that last came back to the desk, so that every trip shows.
    walker->state = Walker::回到办公桌;
  }
  struct Timeline {
    std::vector<double> departures;  // the clerk got up
    std::vector<double> trips;       // the walking figure set off for the cabinet
  };
  Timeline timeline(double seconds) {
    Timeline times;
    Clerk clerk_was = clerk->state;
    Walker walker_was = walker->state;
    for (double t = 0; t < seconds; t += kDt) {
      step();
      if (clerk->state == Clerk::离座 && clerk_was == Clerk::坐着)
        times.departures.push_back(now());
      if (walker->state == Walker::走向书架 && walker_was != Walker::走向书架)
        times.trips.push_back(now());
      clerk_was = clerk->state;
      walker_was = walker->state;
    }
    return times;
  }
  SceneObject* desk = nullptr;
  SceneObject* cabinet = nullptr;
  SceneObject* typing = nullptr;
  办公室文员* clerk = nullptr;
  文员移动* walker = nullptr;
};

TEST_F(Office, TheClerkGoesToTheCabinetSearchesFiveSecondsAndSitsDownAgain) {
  build(240);
  step();
  EXPECT_EQ(clerk->state, Clerk::离座);
  EXPECT_FALSE(typing->active_self());
  EXPECT_TRUE(walker->object().active_self());
  EXPECT_EQ(walker->state, Walker::走向书架);

  ASSERT_TRUE(check_then_step_until([&] { return walker->state == Walker::翻柜中; }, 20));
  const double reached = now();
  EXPECT_LT(glm::distance(walker->object().position(), cabinet->position()), 20);
  EXPECT_EQ(animation_of(walker->object()), "翻柜子");

  ASSERT_TRUE(check_then_step_until([&] { return walker->state == Walker::走回办公桌; }, 10));
  EXPECT_DOUBLE_EQ(now() - reached, 5);

  ASSERT_TRUE(check_then_step_until([&] { return clerk->state == Clerk::坐着; }, 20));
  EXPECT_EQ(walker->state, Walker::回到办公桌);
  EXPECT_LT(glm::distance(walker->object().position(), desk->position()), 20);
  EXPECT_TRUE(typing->active_self());
  EXPECT_FALSE(walker->object().active_self());
}

struct Round {
  float cabinet_distance;
  std::vector<double> departures;  // in the first 95 s
  friend void PrintTo(const Round& r, std::ostream* os) {
    *os << "cabinet at " << r.cabinet_distance;
  }
};

class ClerkRounds : public Office, public testing::WithParamInterface<Round> {};

TEST_P(ClerkRounds, TheClerkLeavesAtOnceAndThenAtMostEvery30Seconds) {
  build(GetParam().cabinet_distance);
  std::vector<testing::Matcher<double>> expected;
  for (double t : GetParam().departures) expected.push_back(DoubleEq(t));
  const Timeline times = timeline(95);
  EXPECT_THAT(times.departures, ElementsAreArray(expected));
  // A call while the clerk is away does not send the walking figure off again.
  EXPECT_THAT(times.trips, ElementsAreArray(expected));
}

// A round of 27 s is back before each call; one of 43 s is away at every other call.
INSTANTIATE_TEST_SUITE_P(Scenery, ClerkRounds,
                         testing::Values(Round{240, {0.125, 30.125, 60.125, 90.125}},
                                         Round{400, {0.125, 60.125}}));

// The patroller's spots 500 apart, each turned the way the patroller should face there.
class Patrol : public test::SceneryTest {
 protected:
  Patrol() {
    office = &make("巡逻员办公室点", {0, 0, 0});
    office->set_rotation(euler_degrees({0, 180, 0}));
    line = &make("巡逻员生产线点", {0, 0, 500});
    line->set_rotation(euler_degrees({0, 90, 0}));
    patroller = &make_walker<办公室生产线巡逻员>("巡逻员", {0, 0, 0}, "Animations/巡逻员");
    patroller->办公室目标 = office;
    patroller->生产线目标 = line;
  }
  static bool same_rotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
  }
  SceneObject* office;
  SceneObject* line;
  办公室生产线巡逻员* patroller;
};

TEST_F(Patrol, ThePatrollerStretches8SecondsAtTheLineAndTalks5InTheOffice) {
  ASSERT_TRUE(check_then_step_until([&] { return patroller->state == Patroller::在生产线; }, 20));
  const double at_line = now();
  EXPECT_LT(glm::distance(patroller->object().position(), line->position()), 10);
  EXPECT_EQ(animation_of(patroller->object()), "伸懒腰");
  EXPECT_TRUE(same_rotation(patroller->object().rotation(), line->rotation()));

  ASSERT_TRUE(check_then_step_until([&] { return patroller->state == Patroller::去办公室; }, 20));
  EXPECT_DOUBLE_EQ(now() - at_line, 8);
  step();
  EXPECT_EQ(animation_of(patroller->object()), "走");

  ASSERT_TRUE(check_then_step_until([&] { return patroller->state == Patroller::在办公室; }, 20));
  const double in_office = now();
  EXPECT_EQ(animation_of(patroller->object()), "讲话");
  EXPECT_TRUE(same_rotation(patroller->object().rotation(), office->rotation()));

  ASSERT_TRUE(check_then_step_until([&] { return patroller->state == Patroller::去生产线; }, 20));
  EXPECT_DOUBLE_EQ(now() - in_office, 5);
  ASSERT_TRUE(check_then_step_until([&] { return patroller->state == Patroller::在生产线; }, 20));
}

}  // namespace
