// The production lines: a conveyor run hands each line's share to its line-end pile, the pile
// counts it a second later with one more marker, the line robot takes the pile whole to the
// warehouse, and the display of open lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/conveyor_run.hpp"
#include "chain/factory/line_robot.hpp"
#include "chain/factory/open_line_display.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::SceneObject;

// Starts each stage of a production line by hand and steps the game until the next one reacts. A
// run travels to the line end and leaves its share in the pile's 要搬的货物; a second later the pile
// adds the whole part to 当前货物数量 and shows a marker. The line robot then takes the count and the
// marker index together to its warehouse pile. While goods are held, index is the last marker
// shown, so index + 1 markers are active.
class ProductionLine : public test::ChainTest {
 protected:
  void open_lines(int n) {
    set_level(Tech::生产线2, n >= 2 ? 1 : 0);
    set_level(Tech::生产线3, n >= 3 ? 1 : 0);
    owner().刷新游戏数据();
  }
  巧克力堆放点& pile(std::size_t n) { return *owner().巧克力堆放点列表.at(n); }
  生产线机器人& robot(std::size_t n) { return *owner().生产线机器人列表.at(n); }
  // A conveyor run on line n (1, 2, 3), as the drying carrier and the robot arm make them.
  SceneObject* run(int n) {
    auto* made = engine().instantiate("Prefab/生产线履带" + std::to_string(n));
    EXPECT_TRUE(made);
    GameGlobal::实例化物体().emplace_back(made);
    return made;
  }
  static int shown(const std::vector<platform::engine::ObjectRef>& markers) {
    int n = 0;
    for (const auto& m : markers) n += m->active_self() ? 1 : 0;
    return n;
  }
};

// The box size comes from the row for capacity_level, and share is what each open line's pile must
// count. In the three-line case the added row gives 10 at level 40: 10 / 3 = 3.33, so each pile
// gets 3 and one unit is lost.
struct ShareCase {
  const char* name;
  int lines;
  const char* extra_rows;
  std::int32_t capacity_level;
  float share;
  friend void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }
};

class ConveyorShare : public ProductionLine, public testing::WithParamInterface<ShareCase> {};

TEST_P(ConveyorShare, EachOpenLineGetsTheWholePartOfItsShare) {
  const ShareCase& c = GetParam();
  add_production_rows(c.extra_rows);
  set_level(Tech::叉车容量, c.capacity_level);
  open_lines(c.lines);
  // Kept as references because the runs are destroyed during the wait; a reference tests false
  // once its object is gone.
  std::vector<platform::engine::ObjectRef> runs;
  for (int n = 1; n <= c.lines; ++n) runs.push_back(run(n)->ref());

  ASSERT_TRUE(check_then_step_until([&] { return pile(0).当前货物数量 > 0; }, 8));
  for (int n = 0; n < c.lines; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_FALSE(runs[n]) << "the run goes away at the line end";
    EXPECT_EQ(pile(n).当前货物数量, c.share);
    EXPECT_EQ(pile(n).index, 0);
    EXPECT_EQ(shown(pile(n).list), 1);
    EXPECT_EQ(pile(n).管理的工人->current_state(), "流水线搬运");
  }
  EXPECT_TRUE(GameGlobal::实例化物体().empty()) << "a run leaves the list when it goes";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConveyorShare,
    testing::Values(ShareCase{"OneLineTakesTheWholeBox", 1, "", 1, 6},
                    ShareCase{"TwoLinesHalfEach", 2, "", 2, 6},
                    ShareCase{"ThreeLinesLoseTheRest", 3,
                              "种植区\t叉车容量\tTen per box\t40\t10\t0\t40\t种植区\t1\n", 40, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pass notes z before stepping, so last ends as the position in the final frame the goods
// existed. The pending count must be 0 until then and 6 right after, before the pile has counted
// it.
TEST_F(ProductionLine, TheRunCarriesTheGoodsToTheLineEndAndDeliversThere) {
  const auto goods = run(1)->child("货物")->ref();
  ASSERT_TRUE(goods);
  const float start = goods->position().z;
  float last = start;
  while (goods) {
    last = goods->position().z;
    EXPECT_EQ(pile(0).要搬的货物, 0) << "delivered before the line end";
    step();
  }
  EXPECT_NEAR(last, pile(0).object().position().z, 80);
  EXPECT_GT(last - start, 400);
  EXPECT_EQ(pile(0).要搬的货物, 6);
}

TEST_F(ProductionLine, ARunForAPileTheSceneLacksIsLoggedAndGoesAway) {
  auto* made = run(1);
  // 事件节点 names the object the run delivers to, so this run finds no pile.
  made->get<生产线履带>()->事件节点 = "没有这个堆放点";
  const auto ref = made->ref();
  step_seconds(5.5);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(engine().log().captured_contains("no active object \"没有这个堆放点\""));
  EXPECT_EQ(pile(0).当前货物数量, 0);
}

TEST_F(ProductionLine, ThePileCountsEachRunASecondLaterAndShowsOneMoreMarkerUpToItsLast) {
  auto& p = pile(0);
  robot(0).state = 生产线机器人::State::装货中;  // busy: the pile is left alone
  const int markers = static_cast<int>(p.list.size());
  // Two more runs than markers, so the last two raise the count while the markers stay at their
  // limit. Each run is cut to 4 by itself: two give 8, where cutting their sum of 9.8 would give
  // 9.
  for (int i = 0; i < markers + 2; ++i) {
    p.堆货物(4.9f);
    step_seconds(1 - kDt);
    EXPECT_EQ(p.当前货物数量, 4.0f * i) << "counted before a second had passed";
    step(2);
    EXPECT_EQ(p.当前货物数量, 4.0f * (i + 1));
  }
  EXPECT_EQ(shown(p.list), markers);
  EXPECT_EQ(p.index, markers - 1);

  p.运走货物();
  EXPECT_EQ(shown(p.list), 0);
  EXPECT_EQ(p.index, -1);
  EXPECT_EQ(p.当前货物数量, 0);
}

TEST_F(ProductionLine, TheRobotTakesTheWholePileASecondAfterArrivingAndUnloadsItAtTheWarehouse) {
  auto& p = pile(0);
  auto& r = robot(0);
  auto& warehouse = *r.卸货巧克力堆放点;
  p.堆货物(2);
  step_seconds(1 + kDt);
  ASSERT_EQ(p.当前货物数量, 2);
  EXPECT_EQ(r.state, 生产线机器人::State::装货中) << "the robot waits beside the pile";
  step_seconds(0.5);
  // Written straight to the count, so no second marker appears: the robot leaves with 2 + 3 = 5
  // goods and one marker. It reads the count when its second ends, not when it starts loading.
  p.当前货物数量 += 3;  // arrives during the robot's second of loading
  step_seconds(0.5);
  EXPECT_EQ(r.state, 生产线机器人::State::送货中);
  EXPECT_EQ(r.货物数量, 5);
  EXPECT_EQ(r.index, 0) << "the pile's one marker";
  EXPECT_EQ(shown(r.list), 1);
  EXPECT_EQ(p.当前货物数量, 0);
  EXPECT_EQ(shown(p.list), 0);

  ASSERT_TRUE(check_then_step_until([&] { return r.state == 生产线机器人::State::空闲; }, 10));
  EXPECT_EQ(r.object().position(), r.机器人卸货点->position());
  EXPECT_EQ(warehouse._货物数量, 5);
  EXPECT_EQ(shown(warehouse.list), 1);
  EXPECT_EQ(shown(r.list), 0);

  // It stays where it unloaded while the pile is empty, and goes back once it has goods.
  step_seconds(3);
  EXPECT_EQ(r.object().position(), r.机器人卸货点->position());
  p.堆货物(6);
  // Lets the pile count the goods first; until then 当前货物数量 is 0 and the robot stays where it is.
  step_seconds(1 + kDt);
  ASSERT_TRUE(check_then_step_until([&] { return r.state == 生产线机器人::State::装货中; }, 10))
      << "the way back toward -z";
  EXPECT_EQ(r.object().position(), r.机器人等候点->position());
}

TEST_F(ProductionLine, TheRobotResetIsIdleAndEmptyAtItsWaitingPoint) {
  auto& r = robot(0);
  r.object().set_position(r.机器人卸货点->position());
  r.state = 生产线机器人::State::送货中;
  r.货物数量 = 9;
  r.index = 3;
  r.list[0]->set_active(true);
  owner().Init();
  EXPECT_EQ(r.state, 生产线机器人::State::空闲);
  EXPECT_EQ(r.货物数量, 0);
  // The reset leaves 0 here, where an emptied pile goes to -1, so the active markers are counted
  // separately below.
  EXPECT_EQ(r.index, 0);
  EXPECT_FALSE(r.target);
  EXPECT_EQ(shown(r.list), 0);
  EXPECT_EQ(r.object().position(), r.机器人等候点->position());
}

TEST_F(ProductionLine, TheDisplayShowsTheLinesAtLevelOneWhenItBecomesActive) {
  SceneObject* display = engine().find("开线显示");
  ASSERT_TRUE(display);
  const auto& lights = display->get<检测开生产线数量>()->list;
  const auto shown_lights = [&] {
    std::vector<bool> out;
    for (const auto& l : lights) out.push_back(l->active_self());
    return out;
  };
  EXPECT_THAT(shown_lights(), testing::ElementsAre(true, false, false));

  set_level(Tech::生产线2, 1);
  EXPECT_THAT(shown_lights(), testing::ElementsAre(true, false, false)) << "only on activation";
  display->set_active(false);
  display->set_active(true);
  EXPECT_THAT(shown_lights(), testing::ElementsAre(true, true, false));

  // Past level 1 nothing is shown any more, and nothing shown is hidden.
  set_level(Tech::生产线2, 2);
  set_level(Tech::生产线3, 2);
  display->set_active(false);
  display->set_active(true);
  EXPECT_THAT(shown_lights(), testing::ElementsAre(true, true, false));
}

}  // namespace
