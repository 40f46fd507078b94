// The loading queue and the loading point: trucks admitted to the waiting places in list order,
// the head sent to the loading point as soon as it is free with the row moving up on the same
// tick, and the load on offer taken whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "chain/factory/truck_loading_queue.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

class LoadingQueue : public test::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    show_trucks(3);
    for (std::size_t i = 0; i < 3; ++i) park(truck(i));
  }
  货车装货队列管理& queue() { return *owner()._货车装货队列管理; }
  货车装货点& loading_point() { return *owner()._货车装货点; }
  // The trucks holding the places from the head, up to the last place held.
  std::vector<货车*> holders() {
    std::vector<货车*> out;
    for (const auto& p : owner().货车装货等待区列表) out.push_back(p->当前货车.get());
    while (!out.empty() && !out.back()) out.pop_back();
    return out;
  }
};

TEST_F(LoadingQueue, TrucksArrivingOnOneTickTakePlacesInListOrder) {
  loading_point().有人已到 = true;  // the point is busy: nobody is sent on
  货车 &a = truck(0), &b = truck(1), &c = truck(2);
  for (auto* t : {&c, &b, &a}) put_at_loading_road_end(*t);
  step();
  EXPECT_THAT(holders(), testing::ElementsAre(&a, &b, &c));
  EXPECT_THAT(queue().当前货车队列, testing::ElementsAre(&a, &b, &c));
  for (auto* t : {&a, &b, &c}) EXPECT_EQ(t->state, State::去排队点);
  EXPECT_EQ(c.当前上货点索引, 2);
}

TEST_F(LoadingQueue, TheHeadLeavesForThePointAndTheRowMovesUpOnTheSameTick) {
  loading_point().有人已到 = true;
  货车 &a = truck(0), &b = truck(1), &c = truck(2);
  for (auto* t : {&a, &b, &c}) put_at_loading_road_end(*t);
  ASSERT_TRUE(check_then_step_until(
      [&] {
        return a.state == State::到排队点 && b.state == State::到排队点 &&
               c.state == State::到排队点;
      },
      30));

  loading_point().有人已到 = false;
  step();
  EXPECT_EQ(a.state, State::去上货点);
  EXPECT_EQ(a.当前上货点索引, -1);
  EXPECT_TRUE(loading_point().有人已到);
  EXPECT_THAT(holders(), testing::ElementsAre(&b, &c));
  EXPECT_EQ(b.当前上货点索引, 0);
  EXPECT_EQ(c.当前上货点索引, 1);
  EXPECT_EQ(b.state, State::去排队点);
  EXPECT_THAT(queue().当前货车队列, testing::ElementsAre(&b, &c));
}

TEST_F(LoadingQueue, ATruckMovedUpOnItsWayDrivesThroughItsOldPlace) {
  loading_point().有人已到 = true;
  货车 &a = truck(0), &b = truck(1);
  put_at_loading_road_end(a);
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::到排队点; }, 30));
  put_at_loading_road_end(b);
  step();
  ASSERT_EQ(b.state, State::去排队点);
  const auto old_place = owner().货车装货等待区列表[1].object();
  loading_point().有人已到 = false;
  step();
  EXPECT_THAT(b.目标路径, testing::ElementsAre(old_place, owner().货车装货等待区列表[0].object()));
  EXPECT_EQ(b.路径索引, 0);
}

TEST_F(LoadingQueue, TheTruckTakesTheWholeLoadOnOfferWithinASecond) {
  货车& a = truck(0);
  put(a, owner()._货车装货点.object(), State::检测是否有货);
  loading_point().当前货物量 = 500;  // far above what the truck's capacity says
  ASSERT_LT(GameGlobal::当前角色().货车容量(), 500);
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::装货完毕; }, 1.0 + kDt));
  EXPECT_EQ(a.当前货物量, 500);

  // A second later the loading point and the warehouse robot are released, and the truck
  // takes the delivery road.
  owner()._仓库机器人->state = 仓库机器人::State::送货;
  step_seconds(1.0 + kDt);
  EXPECT_EQ(a.state, State::去交货队列拐点);
  EXPECT_EQ(loading_point().当前货物量, 0);
  EXPECT_FALSE(loading_point().有人已到);
  EXPECT_EQ(owner()._仓库机器人->state, 仓库机器人::State::取货);
}

TEST_F(LoadingQueue, NothingOnOfferKeepsTheTruckWaiting) {
  货车& a = truck(0);
  put(a, owner()._货车装货点.object(), State::检测是否有货);
  step_seconds(3);
  EXPECT_EQ(a.state, State::检测是否有货);
}

TEST_F(LoadingQueue, TheResetEmptiesTheQueueAndFreesThePoint) {
  for (std::size_t i = 0; i < 3; ++i) put_at_loading_road_end(truck(i));
  step();
  loading_point().当前货物量 = 7;
  loading_point().有人已到 = true;
  owner().Init();
  EXPECT_TRUE(queue().当前货车队列.empty());
  EXPECT_THAT(holders(), testing::Each(nullptr));
  for (const auto& p : owner().货车装货等待区列表) EXPECT_FALSE(p->有人预定);
  EXPECT_EQ(loading_point().当前货物量, 0);
  EXPECT_FALSE(loading_point().有人已到);
}

}  // namespace
