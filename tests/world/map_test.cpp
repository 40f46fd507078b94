// The factory map as the agents will drive it: every leg of every route longer than the stop
// distance of the agent that drives it (forklifts stop within 40, trucks 30, the milk tanker
// 20), so that no waypoint is passed without being driven to; and the counts the tables can
// ask for all present.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "chain/raw/milk_farm.hpp"
#include "tests/world/world_fixture.hpp"

namespace {

using platform::engine::ObjectRef;
using platform::engine::SceneObject;

const SceneObject* object_of(const ObjectRef& ref) {
  return ref.get();
}
template <class T>
const SceneObject* object_of(const platform::engine::Ref<T>& ref) {
  return ref.object().get();
}

template <class... Lists>
std::vector<const SceneObject*> chain(const Lists&... lists) {
  std::vector<const SceneObject*> points;
  (
      [&] {
        for (const auto& entry : lists) points.push_back(object_of(entry));
      }(),
      ...);
  return points;
}

class Map : public test::WorldTest {
 protected:
  void SetUp() override { boot(); }

  // Every consecutive pair of the points farther apart than the stop distance.
  static void expect_legs_longer_than(const std::string& route,
                                      const std::vector<const SceneObject*>& points,
                                      float stop_distance) {
    SCOPED_TRACE(route);
    ASSERT_GE(points.size(), 2u);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      ASSERT_TRUE(points[i] && points[i + 1]);
      EXPECT_GT(glm::distance(points[i]->position(), points[i + 1]->position()), stop_distance)
          << points[i]->path() << " -> " << points[i + 1]->path();
    }
  }
};

TEST_F(Map, ForkliftLegsAreLongerThanTheirStopDistance) {
  const GameInit& g = owner();
  const std::vector<ObjectRef> unloading_point = {g._叉车卸货点.object()};
  const std::vector<ObjectRef> front_place = {g.叉车上货等待区列表_1.front().object()};
  expect_legs_longer_than("loading places", chain(g.叉车上货等待区列表_1), 40);
  expect_legs_longer_than("delivery route", chain(front_place, g.叉车送货路上列表), 40);
  for (const auto* places : {&g.叉车卸货等待区列表_1, &g.叉车卸货等待区列表_2}) {
    expect_legs_longer_than("unloading places", chain(*places), 40);
    for (const auto& place : *places) {
      expect_legs_longer_than("route end to an unloading place",
                              chain(std::vector<ObjectRef>{g.叉车送货路上列表.back()},
                                    std::vector<ObjectRef>{place.object()}),
                              40);
    }
    expect_legs_longer_than(
        "front unloading place to the point",
        chain(std::vector<ObjectRef>{places->front().object()}, unloading_point), 40);
  }
  expect_legs_longer_than("patrol 1", chain(unloading_point, g.叉车巡逻点列表_1), 40);
  expect_legs_longer_than("patrol 2", chain(unloading_point, g.叉车巡逻点列表_2), 40);
}

TEST_F(Map, TruckLegsAreLongerThanTheirStopDistance) {
  const GameInit& g = owner();
  std::vector<ObjectRef> loading_places;  // from the end of the row to the head
  for (auto it = g.货车装货等待区列表.rbegin(); it != g.货车装货等待区列表.rend(); ++it)
    loading_places.push_back(it->object());
  std::vector<ObjectRef> delivery_places;
  for (auto it = g.货车交付等待区列表.rbegin(); it != g.货车交付等待区列表.rend(); ++it)
    delivery_places.push_back(it->object());
  const std::vector<ObjectRef> loading_point = {g._货车装货点.object()};
  const std::vector<ObjectRef> delivery_point = {g._货车交付点.object()};

  for (const auto& truck : g.货车列表) {
    expect_legs_longer_than("depot to the loading road",
                            chain(std::vector<ObjectRef>{truck}, g.货车装货路径), 30);
  }
  expect_legs_longer_than("loading road into the row",
                          chain(g.货车装货路径, loading_places, loading_point), 30);
  expect_legs_longer_than("delivery road into the row",
                          chain(loading_point, g.货车交付路径, delivery_places), 30);
  expect_legs_longer_than("through the barrier",
                          chain(std::vector<ObjectRef>{delivery_places.back()}, g.货车交付点路径),
                          30);
  EXPECT_EQ(g.货车交付点路径.back(), delivery_point.front()) << "the road ends at the point";
  expect_legs_longer_than("return road", chain(delivery_point, g.货车交付完成路径), 30);
}

TEST_F(Map, TheFakeTruckWaitsHiddenAtTheFrontDeliveryPlace) {
  const 货车* fake = owner()._货车交付点->货车假.get();
  ASSERT_TRUE(fake);
  EXPECT_TRUE(fake->是假车);
  EXPECT_FALSE(fake->object().active_self());
  EXPECT_EQ(fake->state, GameGlobal::货车状态::等待交货);
  EXPECT_GT(fake->当前货物量, 0);
  EXPECT_EQ(fake->object().position(), owner().货车交付等待区列表.front().object()->position());
  for (const auto& truck : owner().货车列表) EXPECT_FALSE(truck->get<货车>()->是假车);
}

TEST_F(Map, TheMilkTankerLegsAreLongerThanItsStopDistance) {
  const GameInit& g = owner();
  expect_legs_longer_than("tanker loop",
                          chain(g._奶罐车送奶路径, g._奶罐返回路径, g._奶罐车送奶路径), 20);
}

TEST_F(Map, WorkersAndVehiclesAreNumberedInListOrder) {
  const GameInit& g = owner();
  std::vector<int> harvesters, forklifts, trucks;
  for (const auto& o : g.采树工列表) harvesters.push_back(o->get<采树工>()->序号);
  for (const auto& o : g.叉车列表) forklifts.push_back(o->get<叉车>()->序号);
  for (const auto& o : g.货车列表) trucks.push_back(o->get<货车>()->序号);
  EXPECT_THAT(harvesters,
              testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
  EXPECT_THAT(forklifts, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(trucks, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
