// The shelf worker: boxes from the drying unloading point to the shelf, one at a time, with the
// counts changed at the moments its animations mark; the fake worker's cycle that changes none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "chain/factory/shelf.hpp"
#include "chain/factory/shelf_worker.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

using WorkerState = 上架工::State;

// Puts boxes on the drying unloading point and follows the worker through its states: 去取货 until it
// reaches a box, 搬运 on the way to the shelf, 上架中 while placing, 上架完毕 once the box is up. The two
// counts move at different moments: the unloading point loses a box when 完成端货 turns true, and the
// shelf gains it at 上架完毕. The accessors return references into the live world, so a test sets out
// boxes by plain assignment.
class ShelfWorker : public test::ChainTest {
 protected:
  // Only the shelf worker moves these counts: the drying yard's other workers stand still.
  void SetUp() override {
    test::ChainTest::SetUp();
    owner()._晾晒工->object().set_active(false);
    owner()._晾晒搬运工人->object().set_active(false);
    owner()._机械臂->object().set_active(false);
  }
  上架工& worker() { return *owner()._上架工; }
  float& boxes_waiting() { return owner()._晾晒工人卸货点->_货物数量; }
  float& shelved() { return owner()._货架->_货物数量; }
  float distance_to(const platform::engine::ObjectRef& spot) {
    return glm::distance(worker().object().position(), spot->position());
  }
  std::string animation() {
    return std::string(worker().object().get<platform::engine::Animator>()->current_state());
  }
};

TEST_F(ShelfWorker, CarriesEveryWaitingBoxToTheShelfThenWaitsAtItsSpot) {
  step();
  const auto start = worker().object().position();
  step_seconds(2);
  EXPECT_EQ(worker().object().position(), start) << "no box, no walk";

  boxes_waiting() = 2;
  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::搬运; }, 20));
  EXPECT_EQ(animation(), "晾晒端箱子");
  EXPECT_LT(distance_to(owner()._晾晒工人卸货点.object()), 60);
  EXPECT_EQ(boxes_waiting(), 2) << "the box is taken when it is in hand";
  ASSERT_TRUE(check_then_step_until([&] { return worker().完成端货; }, 2));
  EXPECT_EQ(boxes_waiting(), 1);
  EXPECT_TRUE(engine().log().captured_contains("上架完成  晾晒工人卸货点货物数量  =  1"));

  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::上架中; }, 20));
  EXPECT_EQ(animation(), "货架摆放");
  EXPECT_EQ(shelved(), 0);
  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::上架完毕; }, 2));
  EXPECT_EQ(shelved(), 1);
  EXPECT_FALSE(worker().完成端货);

  ASSERT_TRUE(check_then_step_until([&] { return shelved() == 2; }, 30));
  EXPECT_EQ(boxes_waiting(), 0);
  // Two messages for each of the two boxes; the first box had already logged one by the time it
  // was in hand.
  EXPECT_EQ(engine().log().captured_count("上架完成"), 4u);
  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::去取货; }, 20));
  // Checked in the frame the state changes: after the last box the worker turns to 去取货 on reaching
  // its spot, not on leaving the shelf.
  EXPECT_LT(distance_to(owner()._上架工人等候点), 60);
  EXPECT_EQ(animation(), "待机");
}

TEST_F(ShelfWorker, StaysByTheShelfWhileTheForkliftUnloadingPointHoldsGoods) {
  owner()._叉车卸货点->货物数量 = 1;
  boxes_waiting() = 1;
  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::上架完毕; }, 40));
  // One step is enough: with goods on the forklift point the walk back is left out, and the worker
  // turns to 去取货 beside the shelf.
  step();
  EXPECT_EQ(worker().state, WorkerState::去取货);
  step_seconds(2);
  EXPECT_LT(distance_to(owner()._货架.object()), 60) << "it did not walk back to its spot";
  boxes_waiting() = 1;
  ASSERT_TRUE(check_then_step_until([&] { return worker().state == WorkerState::搬运; }, 20));
}

TEST_F(ShelfWorker, AFakeWorkerCyclesBetweenItsSpotsAndChangesNoCount) {
  auto& w = worker();
  w.是假人 = true;
  // A fake worker walks between these three spots. No box is set out in this test, so its cycle
  // does not depend on one waiting.
  w.取货点假 = owner()._晾晒工人搬货点;
  w.货架假 = owner()._货架.object();
  w.等候点假 = owner()._晾晒工人等候点;
  ASSERT_TRUE(check_then_step_until([&] { return w.state == WorkerState::上架完毕; }, 40));
  ASSERT_TRUE(check_then_step_until([&] { return w.state == WorkerState::去取货; }, 20));
  EXPECT_LT(distance_to(w.等候点假), 60);
  ASSERT_TRUE(check_then_step_until([&] { return w.state == WorkerState::搬运; }, 20))
      << "and off again";
  EXPECT_EQ(boxes_waiting(), 0);
  EXPECT_EQ(shelved(), 0);
  EXPECT_TRUE(engine().log().captured_contains("上架完成  晾晒工人卸货点货物数量  =  0"));
}

TEST_F(ShelfWorker, TheResetLeavesItIdleAndTheShelfEmpty) {
  boxes_waiting() = 1;
  ASSERT_TRUE(check_then_step_until([&] { return worker().完成端货; }, 20));
  // With a box in hand and four on the shelf, the reset has both the worker and the count to
  // clear.
  shelved() = 4;
  owner().Init();
  EXPECT_EQ(worker().state, WorkerState::去取货);
  EXPECT_FALSE(worker().完成端货);
  EXPECT_FALSE(worker().target);
  EXPECT_EQ(animation(), "待机");
  EXPECT_EQ(shelved(), 0);
}

}  // namespace
