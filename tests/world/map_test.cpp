// The factory map as the agents will drive it: every leg of every route longer than the stop
// distance of the agent that drives it (forklifts stop within 40, trucks 30, the milk tanker
// 20), so that no waypoint is passed without being driven to; roads clear of plots and
// buildings; waiting places a vehicle's length apart and one for every vehicle the tables can
// call for; the trucks' step from the road's end to their depot hidden in the garage; and the
// hires of each planting level put to work on the plots open by then.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "chain/raw/milk_farm.hpp"
#include "chain/raw/tree.hpp"
#include "data/production_table.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/ui/ui_panel.hpp"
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

TEST_F(Map, ForkliftsAndTrucksAreNumberedInListOrder) {
  const GameInit& g = owner();
  std::vector<int> forklifts, trucks;
  for (const auto& o : g.叉车列表) forklifts.push_back(o->get<叉车>()->序号);
  for (const auto& o : g.货车列表) trucks.push_back(o->get<货车>()->序号);
  EXPECT_THAT(forklifts, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(trucks, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

// The world shows the first harvesters of its list: at every planting level the ones the
// table allows have an open plot to work, and a plot that opens gets a harvester of its own.
TEST_F(Map, EveryPlantingLevelsHarvestersWorkItsOpenPlots) {
  const GameInit& g = owner();
  for (int area_level = 1; area_level <= data::kTopAreaLevel; ++area_level) {
    SCOPED_TRACE(testing::Message() << "planting level " << area_level);
    const 生产定义* cap = 生产配置表::GetDef_2("种植区", "人工数量", area_level);
    ASSERT_TRUE(cap);
    const 生产定义* at_cap = 生产配置表::row(data::Tech::人工数量, cap->等级上限);
    ASSERT_TRUE(at_cap);
    const auto hired = static_cast<std::size_t>(at_cap->数值);
    ASSERT_LE(hired, g.采树工列表.size());
    bool far_plots_worked = false;
    for (std::size_t i = 0; i < hired; ++i) {
      const bool far = g.采树工列表[i]->get<采树工>()->序号 >= 9;
      EXPECT_TRUE(!far || area_level >= 3) << "harvester " << i << " has no open plot";
      far_plots_worked = far_plots_worked || far;
    }
    EXPECT_EQ(far_plots_worked, area_level >= 3);
  }
}

// Footprints on the ground, for the roads and what they must keep clear of.
struct Footprint {
  std::array<glm::vec2, 4> corners;
  std::string what;
};

Footprint footprint(const SceneObject& o, glm::vec3 half, glm::vec3 centre) {
  Footprint f{{}, o.path()};
  const std::array<glm::vec2, 4> signs = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3 corner = o.position() + o.rotation() * (centre + glm::vec3(signs[i].x * half.x,
                                                                               0,
                                                                               signs[i].y * half.z));
    f.corners[i] = {corner.x, corner.z};
  }
  return f;
}

bool overlap(const Footprint& a, const Footprint& b) {
  // Separating axes: the edge normals of both rectangles.
  for (const Footprint* f : {&a, &b}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const glm::vec2 edge = f->corners[(i + 1) % 4] - f->corners[i];
      const glm::vec2 axis(-edge.y, edge.x);
      auto range = [&](const Footprint& r) {
        float lo = glm::dot(r.corners[0], axis), hi = lo;
        for (const glm::vec2& c : r.corners) {
          lo = std::min(lo, glm::dot(c, axis));
          hi = std::max(hi, glm::dot(c, axis));
        }
        return std::pair{lo, hi};
      };
      const auto [alo, ahi] = range(a);
      const auto [blo, bhi] = range(b);
      if (ahi <= blo || bhi <= alo) return false;
    }
  }
  return true;
}

TEST_F(Map, RoadsKeepClearOfPlotsAndBuildings) {
  std::vector<Footprint> solid;
  for (const char* path :
       {"/种植区/地块1", "/种植区/地块2", "/种植区/地块3", "/种植区/地块4", "/晾晒场/场地",
        "/晾晒场/货架", "/晾晒场/电池组1", "/晾晒场/电池组2", "/生产线/生产线1", "/生产线/生产线2",
        "/生产线/生产线3", "/生产线/搅拌机", "/生产线/牛奶生产线", "/仓库/仓库地面", "/货车/车库",
        "/管理区/办公室", "/管理区/前台", "/管理区/巧克力店", "/管理区/水池", "/奶场/牛奶厂",
        "/风景/工坊", "/风景/苗圃/温室", "/风景/苗圃/农舍", "/风景/北边田地/农舍", "/风景/池塘"}) {
    const SceneObject* o = engine().scene().find_path(path);
    ASSERT_TRUE(o) << path;
    const auto* shape = o->get<platform::engine::Shape>();
    ASSERT_TRUE(shape) << path;
    solid.push_back(footprint(*o, shape->size / 2.0f, shape->offset));
  }
  const SceneObject* roads = engine().scene().find_path("/地面/道路");
  ASSERT_TRUE(roads);
  ASSERT_FALSE(roads->children().empty());
  for (const SceneObject* strip : roads->children()) {
    const auto* shape = strip->get<platform::engine::Shape>();
    ASSERT_TRUE(shape) << strip->path();
    // A strip runs past its two ends by half its width, to round the bends: its leg is the rest.
    const glm::vec3 leg(shape->size.x / 2, 0, (shape->size.z - shape->size.x) / 2);
    const Footprint road = footprint(*strip, leg, shape->offset);
    for (const Footprint& f : solid) EXPECT_FALSE(overlap(road, f)) << road.what << " crosses " << f.what;
  }
}

// The length of a vehicle along its own forward axis, from its shapes and those of its parts.
float length_of(const SceneObject& vehicle) {
  float front = 0, back = 0;
  std::vector<std::pair<const SceneObject*, float>> parts = {{&vehicle, 0.0f}};
  while (!parts.empty()) {
    const auto [o, z] = parts.back();
    parts.pop_back();
    for (const auto& c : o->components()) {
      if (const auto* shape = dynamic_cast<const platform::engine::Shape*>(c.get())) {
        front = std::max(front, z + shape->offset.z + shape->size.z / 2);
        back = std::min(back, z + shape->offset.z - shape->size.z / 2);
      }
    }
    for (const SceneObject* child : o->children())
      parts.emplace_back(child, z + child->local_position().z);
  }
  return front - back;
}

template <class Places>
void expect_spaced(const std::string& row, const Places& places, float length) {
  SCOPED_TRACE(row);
  for (std::size_t i = 0; i + 1 < places.size(); ++i)
    EXPECT_GT(glm::distance(places[i].object()->position(), places[i + 1].object()->position()),
              length)
        << "places " << i << " and " << i + 1;
}

TEST_F(Map, WaitingVehiclesNeverOverlapAndEachHasAPlace) {
  const GameInit& g = owner();
  const float forklift = length_of(*g.叉车列表.front());
  const float truck = length_of(*g.货车列表.front());
  EXPECT_GT(forklift, 60);
  EXPECT_GT(truck, 100);
  expect_spaced("forklift loading row", g.叉车上货等待区列表_1, forklift);
  expect_spaced("forklift unloading row 1", g.叉车卸货等待区列表_1, forklift);
  expect_spaced("forklift unloading row 2", g.叉车卸货等待区列表_2, forklift);
  expect_spaced("truck loading row", g.货车装货等待区列表, truck);
  expect_spaced("truck delivery row", g.货车交付等待区列表, truck);
  // An idle forklift is given a loading place at once, and a truck at the end of the loading
  // road one in the row: none waits on another's spot.
  EXPECT_GE(g.叉车上货等待区列表_1.size(), g.叉车列表.size());
  EXPECT_GE(g.货车装货等待区列表.size(), g.货车列表.size());
}

TEST_F(Map, TrucksStepToTheirDepotsInsideTheGarage) {
  const GameInit& g = owner();
  const SceneObject* garage = engine().scene().find_path("/货车/车库");
  ASSERT_TRUE(garage);
  const auto* walls = garage->get<platform::engine::Shape>();
  ASSERT_TRUE(walls);
  const auto inside = [&](const SceneObject& o) {
    const glm::vec3 d = o.position() - garage->position() - walls->offset;
    return std::abs(d.x) < walls->size.x / 2 && std::abs(d.z) < walls->size.z / 2;
  };
  ASSERT_FALSE(g.货车交付完成路径.empty());
  EXPECT_TRUE(inside(*g.货车交付完成路径.back())) << "the return road ends in the garage";
  for (const auto& truck : g.货车列表) EXPECT_TRUE(inside(*truck)) << truck->path();
}

TEST_F(Map, HarvestersRestOnSpotsOfTheirOwn) {
  std::vector<const SceneObject*> spots;
  for (const auto& o : owner().采树工列表) {
    const 采树工& h = *o->get<采树工>();
    ASSERT_TRUE(h.休息点) << o->path();
    EXPECT_LT(glm::distance(h.休息点->position(), o->position()), 1) << "it starts on its spot";
    spots.push_back(h.休息点.get());
  }
  for (std::size_t i = 0; i < spots.size(); ++i)
    for (std::size_t j = i + 1; j < spots.size(); ++j)
      EXPECT_GT(glm::distance(spots[i]->position(), spots[j]->position()), 50)
          << spots[i]->path() << " and " << spots[j]->path();
}

TEST_F(Map, EveryTreeHasAHarvestBarOverIt) {
  for (const auto* plot : {&owner().树列表_1, &owner().树列表_2, &owner().树列表_3, &owner().树列表_4}) {
    for (const auto& tree : *plot) {
      const SceneObject* panel = tree->curUIPanel.get();
      ASSERT_TRUE(panel) << tree.object()->path();
      EXPECT_TRUE(panel->get<platform::ui::UIPanel>()) << panel->path();
      ASSERT_TRUE(panel->parent() && panel->parent()->parent());
      EXPECT_GT(panel->position().y, 150) << "above the crown";
    }
  }
}

}  // namespace
