// The delivery queue: trucks admitted to the delivery places in list order, the head truck let
// through the barrier a second after it may go, the row moving up a second after the head has
// left, and the tutorial's truck sent through place 0.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "chain/factory/screen_hooks.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

class DeliveryQueue : public test::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    show_trucks(3);
  }
  货车交付点& point() { return *owner()._货车交付点; }
  货车交付等待区& place(std::size_t k) { return *owner().货车交付等待区列表.at(k); }
  // The trucks holding places 0, 1, 2 ..., absent where a place has none.
  std::vector<货车*> holders() {
    std::vector<货车*> out;
    for (const auto& p : owner().货车交付等待区列表) out.push_back(p->当前货车.get());
    return out;
  }
  std::vector<std::int32_t> indexes(std::initializer_list<货车*> trucks) {
    std::vector<std::int32_t> out;
    for (auto* t : trucks) out.push_back(t->当前交付点索引);
    return out;
  }
};

TEST_F(DeliveryQueue, TrucksAtTheTurnTakeTheFirstFreePlacesInListOrder) {
  货车 &a = truck(0), &b = truck(1), &c = truck(2);
  // c reaches the turn first; a and b a little later on the same tick.
  put_at_turn(c, 10);
  step();
  put_at_turn(a, 10);
  put_at_turn(b, 10);
  step();
  EXPECT_THAT(holders(), testing::ElementsAre(&c, &a, &b, nullptr));
  EXPECT_THAT(indexes({&c, &a, &b}), testing::ElementsAre(0, 1, 2));
  for (auto* t : {&a, &b, &c}) EXPECT_EQ(t->state, State::去空闲货车交付点);
  EXPECT_THAT(point().当前货车队列, testing::ElementsAre(&c, &a, &b));
}

TEST_F(DeliveryQueue, WithEveryPlaceTakenATruckWaitsAtTheTurn) {
  show_trucks(5);
  for (std::size_t i = 0; i < 5; ++i) put_at_turn(truck(i), 10);
  step();
  EXPECT_EQ(truck(4).state, State::到交货队列拐点);
  EXPECT_EQ(truck(4).当前交付点索引, -1);
}

TEST_F(DeliveryQueue, TheHeadIsLetThroughASecondAfterItStandsThereAndTheRowMovesUpASecondLater) {
  货车 &a = truck(0), &b = truck(1);
  put_at_turn(a, 10);
  put_at_turn(b, 10);
  step();
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::等待交货; }, 30));
  step();
  EXPECT_TRUE(point().有人交付);
  step_seconds(1 - 2 * kDt);
  EXPECT_EQ(a.state, State::等待交货) << "called before a second had passed";
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::去交货; }, 3 * kDt));
  EXPECT_EQ(point().起落杆->get<platform::engine::Animator>()->current_state(), "起落杆");
  EXPECT_EQ(a.当前交付点索引, -1);
  EXPECT_FALSE(place(0).有人预定);
  EXPECT_THAT(point().当前货车队列, testing::ElementsAre(&b));

  step_seconds(0.9);
  EXPECT_EQ(b.当前交付点索引, 1) << "the delivery row moved up at once";
  step_seconds(0.2);
  EXPECT_EQ(b.当前交付点索引, 0);
  EXPECT_THAT(holders(), testing::ElementsAre(&b, nullptr, nullptr, nullptr));

  // Only one truck is between place 0 and the sale: b is called once a is sold.
  ASSERT_TRUE(check_then_step_until([&] { return b.state == State::等待交货; }, 30));
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::交货完成; }, 30));
  EXPECT_EQ(b.state, State::等待交货);
  ASSERT_TRUE(check_then_step_until([&] { return b.state == State::去交货; }, 2));
}

TEST_F(DeliveryQueue, TheTutorialTruckIsLetThroughSoldAndGone) {
  int finished = 0;
  chain::ScreenHooks::demo_truck_finished() = [&] { ++finished; };
  const auto fake = point().货车假;
  ASSERT_TRUE(fake);
  const float load = fake->当前货物量;
  const double money = GameGlobal::当前角色().金币();
  const auto fleet = 货车::货车列表().size();

  point().假动画();
  EXPECT_TRUE(fake->object().active());
  EXPECT_EQ(place(0).当前货车.get(), fake.get());
  ASSERT_TRUE(check_then_step_until([&] { return fake->state == State::去交货; }, 3));
  ASSERT_TRUE(check_then_step_until([&] { return fake->state == State::巡逻; }, 30));
  EXPECT_DOUBLE_EQ(GameGlobal::当前角色().金币(), money + load * 5);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(check_then_step_until([&] { return !fake; }, 60));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(货车::货车列表().size(), fleet) << "the tutorial truck is not one of the fleet";
  EXPECT_FALSE(place(0).有人预定);
}

// The tutorial's truck holds no entry of the queue, so letting it through takes nothing from
// the regular trucks behind it: they move up and are sold in turn.
TEST_F(DeliveryQueue, LettingTheTutorialTruckThroughKeepsEveryRegularTruckInTheRow) {
  const auto fake = point().货车假;
  货车 &a = truck(0), &b = truck(1);
  point().假动画();
  put_at_turn(a, 10);
  put_at_turn(b, 10);
  step();
  EXPECT_THAT(holders(), testing::ElementsAre(fake.get(), &a, &b, nullptr));

  ASSERT_TRUE(check_then_step_until([&] { return fake->state == State::去交货; }, 3));
  EXPECT_THAT(point().当前货车队列, testing::ElementsAre(&a, &b));
  step_seconds(1.2);
  EXPECT_THAT(holders(), testing::ElementsAre(&a, &b, nullptr, nullptr));
  EXPECT_THAT(indexes({&a, &b}), testing::ElementsAre(0, 1));
  ASSERT_TRUE(check_then_step_until([&] { return b.state == State::交货完成; }, 60));
  EXPECT_EQ(a.state, State::巡逻);
}

// A regular truck standing in place 0 when the tutorial's truck appears there lets it go
// first and gets the place back.
TEST_F(DeliveryQueue, ATruckInPlaceZeroGetsItsPlaceBackAfterTheTutorialTruck) {
  const auto fake = point().货车假;
  货车& a = truck(0);
  put_at_turn(a, 10);
  step();
  point().有人交付 = true;  // a truck is on its way to the sale
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::等待交货; }, 30));
  point().假动画();
  point().有人交付 = false;
  ASSERT_TRUE(check_then_step_until([&] { return fake->state == State::去交货; }, 3));
  EXPECT_EQ(a.state, State::等待交货);
  EXPECT_EQ(place(0).当前货车.get(), &a);
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::交货完成; }, 60));
}

TEST_F(DeliveryQueue, TheResetEmptiesTheQueueAndFreesEveryPlace) {
  put_at_turn(truck(0), 10);
  put_at_turn(truck(1), 10);
  step();
  point().有人交付 = true;
  owner().Init();
  EXPECT_TRUE(point().当前货车队列.empty());
  EXPECT_FALSE(point().有人交付);
  EXPECT_THAT(holders(), testing::Each(nullptr));
  for (const auto& p : owner().货车交付等待区列表) EXPECT_FALSE(p->有人预定);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(truck(i).state, State::空闲);
    EXPECT_EQ(truck(i).object().position(), truck(i).startPosition);
  }
}

}  // namespace
