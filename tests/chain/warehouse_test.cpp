// The warehouse piles (capped by their line's capacity) and the warehouse robot that takes the
// fullest of them to the truck loading point.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "chain/factory/truck_loading_point.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

using data::Tech;

// Fills the warehouse piles by hand and follows the goods to the truck loading point. An unload
// goes through 堆放货物, which takes the line robot's marker index and an amount, caps the amount and
// adds markers. The warehouse robot chooses a pile, takes its count and markers whole and turns to
// 送货; at the drop it offers the load until 装货完毕 empties it and returns it to 取货. Writing _货物数量
// directly skips the cap, so a pile can hold goods whatever its line's level.
class Warehouse : public test::ChainTest {
 protected:
  仓库巧克力堆放点& pile(std::size_t n) { return *owner().仓库巧克力堆放点列表.at(n); }
  仓库机器人& robot() { return *owner()._仓库机器人; }
  货车装货点& loading_point() { return *owner()._货车装货点; }
  static int shown(const std::vector<platform::engine::ObjectRef>& markers) {
    int n = 0;
    for (const auto& m : markers) n += m->active_self() ? 1 : 0;
    return n;
  }
};

struct CapCase {
  const char* name;
  std::int32_t line;  // 仓库标识
  std::int32_t line_level;
  float before, unloaded, after;
  friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class WarehouseCap : public Warehouse, public testing::WithParamInterface<CapCase> {};

TEST_P(WarehouseCap, AnUnloadIsKeptUpToTheLineCapacity) {
  const CapCase& c = GetParam();
  auto& p = pile(0);
  // One pile serves for all the lines, because the cap follows 仓库标识 and not the place in the list.
  p.仓库标识 = c.line;
  const Tech lines[] = {Tech::生产线1, Tech::生产线2, Tech::生产线3};
  // Keeps the case numbered 7 from indexing past the three entries.
  if (c.line >= 1 && c.line <= 3) set_level(lines[c.line - 1], c.line_level);
  p._货物数量 = c.before;
  p.堆放货物(-1, c.unloaded);
  EXPECT_EQ(p._货物数量, c.after);
}

// Line 1 holds 14 at level 1 and 23 at level 2; line 2 holds 56 and line 3 130 at level 1, and
// nothing before they are bought.
INSTANTIATE_TEST_SUITE_P(Lines, WarehouseCap,
                         testing::Values(CapCase{"BelowTheCap", 1, 1, 4, 5, 9},
                                         CapCase{"UpToTheCap", 1, 1, 4, 10, 14},
                                         CapCase{"AboveTheCapIsLost", 1, 1, 10, 8, 14},
                                         CapCase{"TheCapFollowsTheLevel", 1, 2, 10, 20, 23},
                                         CapCase{"LineTwo", 2, 1, 50, 8, 56},
                                         CapCase{"LineThree", 3, 1, 110, 30, 130},
                                         CapCase{"ALineNotBoughtHoldsNothing", 2, 0, 0, 8, 0},
                                         CapCase{"AnyOtherNumberHoldsNothing", 7, 0, 0, 8, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each unload moves index on by the robot's index + 1 and stops at the last marker. Starting from
// -1, a robot at -1 adds nothing, one at 2 adds three and gives 2, and one at markers would
// overshoot, so index ends at markers - 1.
TEST_F(Warehouse, TheMarkersGrowByThoseTheLineRobotShowedUpToTheLast) {
  auto& p = pile(0);
  const int markers = static_cast<int>(p.list.size());
  p.堆放货物(-1, 1);  // a robot with no marker shown
  EXPECT_EQ(p.index, -1);
  EXPECT_EQ(shown(p.list), 0);
  p.堆放货物(2, 1);
  EXPECT_EQ(p.index, 2);
  EXPECT_EQ(shown(p.list), 3);
  p.堆放货物(markers, 1);
  EXPECT_EQ(p.index, markers - 1);
  EXPECT_EQ(shown(p.list), markers);
  p.货物取走();
  EXPECT_EQ(p.index, -1);
  EXPECT_EQ(shown(p.list), 0);
  EXPECT_EQ(p._货物数量, 0);
}

struct ChoiceCase {
  const char* name;
  std::array<float, 3> piles;
  std::size_t chosen;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class WarehouseChoice : public Warehouse, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(WarehouseChoice, TheRobotTakesTheFullestPileTheLaterOneOnATie) {
  const ChoiceCase& c = GetParam();
  for (std::size_t i = 0; i < 3; ++i) pile(i)._货物数量 = c.piles[i];
  step(2);
  EXPECT_EQ(robot().目标巧克力堆放点.get(), &pile(c.chosen));
  // The two lists run in parallel: the chosen pile's position also picks the robot's stop.
  EXPECT_EQ(robot().目标装货点, robot().仓库机器人装货点列表[c.chosen]);

  ASSERT_TRUE(check_then_step_until([&] { return robot().state == 仓库机器人::State::送货; }, 20));
  EXPECT_EQ(robot()._货物数量, c.piles[c.chosen]);
  EXPECT_EQ(pile(c.chosen)._货物数量, 0);
  for (std::size_t i = 0; i < 3; ++i) {
    if (i == c.chosen) continue;
    EXPECT_EQ(pile(i)._货物数量, c.piles[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Piles, WarehouseChoice,
                         testing::Values(ChoiceCase{"TheFullest", {3, 7, 5}, 1},
                                         ChoiceCase{"LaterOnATie", {9, 9, 2}, 1},
                                         ChoiceCase{"LastOfThreeEqual", {4, 4, 4}, 2},
                                         ChoiceCase{"OnlyTheThird", {0, 0, 6}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Warehouse, TheRobotTakesWhatThePileHoldsWhenItGetsThere) {
  auto& r = robot();
  pile(0)._货物数量 = 2;
  pile(0).堆放货物(1, 0);  // two markers
  step(2);
  ASSERT_EQ(r.目标巧克力堆放点.get(), &pile(0));
  // Changed after the choice is made, so a load of 11 instead of 2 shows that the count is read on
  // arrival.
  pile(0)._货物数量 = 11;  // a line robot unloaded on the way
  ASSERT_TRUE(check_then_step_until([&] { return r.state == 仓库机器人::State::送货; }, 20));
  EXPECT_EQ(r._货物数量, 11);
  EXPECT_EQ(r.index, 1);
  EXPECT_EQ(shown(r.list), 2);
  EXPECT_FALSE(r.目标装货点);
}

TEST_F(Warehouse, TheLoadIsOfferedOnEveryTickAtTheDropUntilATruckTakesIt) {
  auto& r = robot();
  pile(2)._货物数量 = 8;
  ASSERT_TRUE(check_then_step_until([&] { return r.state == 仓库机器人::State::送货; }, 20));
  ASSERT_TRUE(check_then_step_until([&] { return loading_point().当前货物量 > 0; }, 20));
  EXPECT_EQ(r.object().position(), r.仓库机器人卸货点->position());
  EXPECT_EQ(loading_point().当前货物量, 8);
  // Clears only the offer; the robot still holds its 8 and puts them up again.
  loading_point().当前货物量 = 0;
  step();
  EXPECT_EQ(loading_point().当前货物量, 8) << "offered again on the next tick";

  // Plays the truck's part: one has arrived and finishes loading. The robot lets go of its load
  // through 装货完毕, not because 当前货物量 dropped to 0.
  loading_point().有人已到 = true;
  loading_point().装货完毕();
  EXPECT_EQ(r.state, 仓库机器人::State::取货);
  EXPECT_EQ(r._货物数量, 0);
  EXPECT_EQ(r.index, -1);
  EXPECT_EQ(shown(r.list), 0);
  EXPECT_EQ(loading_point().当前货物量, 0);
  EXPECT_FALSE(loading_point().有人已到);
  step_seconds(2);
  EXPECT_EQ(r.object().position(), r.仓库机器人卸货点->position())
      << "idle while the piles are empty";
}

TEST_F(Warehouse, TheResetEmptiesThePilesAndTheRobot) {
  pile(1)._货物数量 = 8;
  ASSERT_TRUE(check_then_step_until([&] { return robot().state == 仓库机器人::State::送货; }, 20));
  pile(0).堆放货物(3, 5);
  owner().Init();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pile(i)._货物数量, 0);
    EXPECT_EQ(pile(i).index, -1);
    EXPECT_EQ(shown(pile(i).list), 0);
  }
  EXPECT_EQ(robot().state, 仓库机器人::State::取货);
  EXPECT_EQ(robot()._货物数量, 0);
  // The reset gives 0 where 装货完毕 leaves -1, so index alone does not tell an empty robot; the count
  // and the markers do.
  EXPECT_EQ(robot().index, 0);
  EXPECT_EQ(shown(robot().list), 0);
}

}  // namespace
