// A truck's circuit on the real map, from the goods a conveyor run brings to the money of the
// sale, and what the fleet list and the world reset do with trucks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "chain/factory/truck_delivery_point.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

class Truck : public test::ChainTest {};

TEST_F(Truck, ConveyorRunsBecomeLoadsThatASingleTruckSellsOnItsCircuits) {
  货车& t = truck(0);
  int circuits = 0;
  float sold = 0, on_sale = 0;
  auto last = t.state;
  for (int second = 0; second < 240; ++second) {
    if (second % 6 == 0) {
      GameGlobal::实例化物体().emplace_back(engine().instantiate("Prefab/生产线履带1"));
    }
    for (int i = 0; i < 30; ++i) {
      step();
      if (t.state == State::到交货点) on_sale = t.当前货物量;
      if (t.state == State::交货完成 && last != State::交货完成) sold += on_sale;
      // Back at the depot; the next start may come in the same frame.
      if (t.state != State::巡逻 && last == State::巡逻) ++circuits;
      last = t.state;
    }
  }
  // A circuit takes about a minute; line 1 keeps at most 12 in the warehouse.
  EXPECT_GE(circuits, 3);
  EXPECT_LE(circuits, 5);
  EXPECT_GE(sold, 12.0f * (circuits - 1));
  EXPECT_LE(sold, 12.0f * (circuits + 1));
  EXPECT_DOUBLE_EQ(GameGlobal::当前角色().金币(), 300 + 5.0 * sold);
}

TEST_F(Truck, ATruckShownAgainIsNotListedTwice) {
  show_trucks(2);
  ASSERT_EQ(货车::货车列表().size(), 2u);
  truck(1).object().set_active(false);
  truck(1).object().set_active(true);
  EXPECT_THAT(货车::货车列表(), testing::ElementsAre(&truck(0), &truck(1)));
}

TEST_F(Truck, TheResetPutsATruckBackAtItsDepotWithNoRoadAndNoPendingDeparture) {
  step();
  货车& t = truck(0);
  put(t, owner()._货车装货点.object(), State::检测是否有货);
  owner()._货车装货点->当前货物量 = 5;
  ASSERT_TRUE(check_then_step_until([&] { return t.state == State::装货完毕; }, 2));
  owner().Init();
  EXPECT_EQ(t.state, State::空闲);
  EXPECT_EQ(t.object().position(), t.startPosition);
  EXPECT_TRUE(t.目标路径.empty());
  EXPECT_FALSE(t.target);
  step_seconds(1.5);
  EXPECT_EQ(t.state, State::去上货的路上) << "the loading road, not the delivery road";
  ASSERT_TRUE(check_then_step_until([&] { return t.state == State::去排队点; }, 20));
}

TEST_F(Truck, ATruckNotYetOnTheRoadKeepsItsDepotThroughTheReset) {
  货车& hidden = truck(3);
  const auto depot = hidden.object().position();
  owner().Init();
  EXPECT_EQ(hidden.object().position(), depot);
  show_trucks(4);
  EXPECT_EQ(hidden.startPosition, depot);
}

TEST_F(Truck, TheDeclaredDeliveryControlLetsTheWaitingTruckThrough) {
  step();
  货车& t = truck(0);
  auto& point = *owner()._货车交付点;
  put_at_turn(t, 10);
  point.有人交付 = true;  // hold the regular call
  ASSERT_TRUE(check_then_step_until([&] { return t.state == State::等待交货; }, 30));
  point.有人交付 = false;
  EXPECT_TRUE(engine().call(point, "控制货车交付"));
  EXPECT_EQ(t.state, State::去交货);
  EXPECT_TRUE(point.有人交付);
  EXPECT_EQ(point.起落杆->get<platform::engine::Animator>()->current_state(), "起落杆");
}

}  // namespace
