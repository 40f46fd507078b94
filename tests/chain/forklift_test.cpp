// Forklifts on the real map: a trip's loop and what it moves, who queues, the loading queue
// and its places, the unloading places and the one unloading point, and the world reset.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "chain/raw/collection_pile.hpp"
#include "chain/raw/drying_worker.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_loading_queue.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "tests/chain/chain_checks.hpp"
#include "tests/chain/raw_chain_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;
using State = GameGlobal::叉车状态;

// Holds shorthands for the live world's stations. Each call returns a reference rather than a
// copy, so a test can watch a station and also write its fields between steps.
class Forklifts : public test::RawChainTest {
 protected:
  // Only the forklifts move goods: no harvester adds to the pile, and the drying worker
  // takes nothing from the unloading point.
  void forklifts_only(int forklifts) {
    allow_count(Tech::叉车数量, forklifts);
    set_level(Tech::人工数量, 0);
    set_level(Tech::叉车数量, forklifts);
    refresh();
    world()._晾晒工.object()->set_active(false);
  }
  // The index i counts from 0 while 序号 counts from 1, so forklift(1) is the one that queued()
  // reports as 2.
  叉车& forklift(std::size_t i) { return *world().叉车列表[i]->get<叉车>(); }
  堆放采集点& pile() { return *world()._堆放采集点; }
  叉车卸货点& point() { return *world()._叉车卸货点; }
  叉车上货队列管理& manager() { return *world()._叉车上货队列管理; }
  test::UnloadLog unloads(std::size_t n) {
    std::vector<叉车*> all;
    for (std::size_t i = 0; i < n; ++i) all.push_back(&forklift(i));
    return test::UnloadLog(all, engine().time());
  }
  // Gives the numbers in queue order, front first, so a test can check the order as well as who is
  // in.
  std::vector<int> queued() {
    std::vector<int> numbers;
    for (const auto& f : manager().当前叉车队列) numbers.push_back(f->序号);
    return numbers;
  }
};

TEST_F(Forklifts, ATripTakesTwoUnitsFromThePileAndLeavesOneAtThePoint) {
  forklifts_only(1);
  叉车& f = forklift(0);
  std::vector<ObjectRef> targets;
  std::vector<std::pair<int, float>> at_unloads;  // pile and point at each unload's end
  std::vector<double> idle_at;
  for (int frame = 0; frame < 30 * 120; ++frame) {
    // The state from before the step is kept so that a change of state is seen once, on the step
    // that makes it.
    const State before = f.state;
    step();
    // A target held over many steps is recorded once and an empty one is skipped. Recording stops
    // after the second return to idle, so the drive to wait for a third load stays out of the
    // list.
    if (f.target && (targets.empty() || !(targets.back() == f.target)) && idle_at.size() < 2)
      targets.push_back(f.target);
    if (f.state == State::卸货完成 && before == State::开始卸货)
      at_unloads.emplace_back(pile().累积次数, point().货物数量);
    // Idling at the start does not count, because the state has to change into it. The two times
    // are therefore the ends of trips one and two, and their difference is the length of the
    // second trip.
    if (f.state == State::空闲 && before != State::空闲) idle_at.push_back(engine().time());
  }
  // The pile starts with 4: two trips, then the forklift waits at the front place.
  EXPECT_THAT(at_unloads, testing::ElementsAre(std::pair{2, 1.0f}, std::pair{0, 2.0f}));
  EXPECT_EQ(f.state, State::排队等待装货);
  EXPECT_EQ(pile().累积次数, 0);
  EXPECT_EQ(point().货物数量, 2);

  // Each trip: the front loading place, the route, the front unloading place, the point, the
  // patrol.
  const GameInit& g = world();
  std::vector<ObjectRef> trip = {g.叉车上货等待区列表_1.front().object()};
  trip.insert(trip.end(), g.叉车送货路上列表.begin(), g.叉车送货路上列表.end());
  trip.push_back(g.叉车卸货等待区列表_1.front().object());
  trip.push_back(g._叉车卸货点.object());
  trip.insert(trip.end(), g.叉车巡逻点列表_1.begin(), g.叉车巡逻点列表_1.end());
  std::vector<ObjectRef> twice = trip;
  twice.insert(twice.end(), trip.begin(), trip.end());
  EXPECT_EQ(targets, twice);
  // The map is laid out for a loop of about 45 s at level 1, back up the row included.
  ASSERT_EQ(idle_at.size(), 2u);
  EXPECT_GT(idle_at[1] - idle_at[0], 40);
  EXPECT_LT(idle_at[1] - idle_at[0], 55);
}

TEST_F(Forklifts, AForkliftGivenAPlaceSaysWhoItIsAndWhere) {
  forklifts_only(1);
  step();
  // The forklift is numbered from 1 and the place from 0, so the first forklift at the front place
  // reads 1 and 0.
  EXPECT_TRUE(engine().log().captured_contains("我是1号叉车，找空闲点0"));
}

TEST_F(Forklifts, OnlyTheFirstForkliftCountEverQueue) {
  forklifts_only(2);
  // The forklifts above the count are shown as well, so being hidden cannot be what keeps them out
  // of the queue.
  for (const auto& o : world().叉车列表) o->set_active(true);
  // At two units a trip this is enough for 50 trips, so the pile does not run dry and leave the
  // queue standing.
  pile().累积次数 = 100;
  std::set<int> ever_queued;
  for (int frame = 0; frame < 30 * 180; ++frame) {
    step();
    for (int n : queued()) ever_queued.insert(n);
  }
  EXPECT_THAT(ever_queued, testing::ElementsAre(1, 2));
  for (std::size_t i = 2; i < world().叉车列表.size(); ++i)
    EXPECT_EQ(forklift(i).state, State::空闲) << "forklift " << i + 1;
}

TEST_F(Forklifts, ANewcomerJoinsBehindAndTheFullForkliftIsTheOneThatLeaves) {
  forklifts_only(2);
  pile().累积次数 = 100;
  叉车& a = forklift(0);
  叉车& b = forklift(1);
  叉车& c = forklift(2);
  ASSERT_TRUE(check_then_step_until([&] { return a.state == State::装货完毕; }, 30));
  // The full forklift has left the list, but the row has not moved yet: b is first in the list and
  // still holds place 1, with place 0 free. The newcomer has to arrive within this gap.
  EXPECT_THAT(queued(), testing::ElementsAre(2));
  EXPECT_EQ(b.当前上货队列索引, 1);
  // A third forklift becomes idle in the second before the queue moves up.
  set_level(Tech::叉车数量, 3);
  refresh();
  step();
  // The new place is one past the last place held, 1 + 1 = 2. Counting the queue would give 1,
  // which b still holds, and the first free place would give 0, ahead of b.
  EXPECT_EQ(c.当前上货队列索引, 2) << "behind the forklift that waits, not at the free front";
  EXPECT_THAT(queued(), testing::ElementsAre(2, 3));
  step_for(1);
  EXPECT_EQ(b.当前上货队列索引, 0);
  EXPECT_EQ(c.当前上货队列索引, 1);
  ASSERT_TRUE(check_then_step_until([&] { return b.state == State::装货完毕; }, 30));
  EXPECT_THAT(queued(), testing::ElementsAre(3));
  EXPECT_TRUE(test::loading_queue_consistent(world()));
}

TEST_F(Forklifts, TheLoadingQueueAndItsPlacesAgreeThroughout) {
  forklifts_only(5);
  pile().累积次数 = 200;
  auto log = unloads(5);
  for (int frame = 0; frame < 30 * 300; ++frame) {
    step();
    log.note(engine().time());
    ASSERT_TRUE(test::loading_queue_consistent(world())) << "at " << engine().time() << " s";
  }
  // The agreement checked above would also hold for a queue that never moved, so each forklift
  // must have unloaded several times.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_GE(log.count(i), 3) << "forklift " << i + 1;
}

TEST_F(Forklifts, NumbersFromNineUseTheSecondUnloadingPlacesAndPatrol) {
  forklifts_only(9);
  pile().累积次数 = 200;
  const GameInit& g = world();
  const auto in = [](const auto& list, const ObjectRef& o) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return ObjectRef(e) == o; });
  };
  const auto place_in = [](const auto& places, const ObjectRef& o) {
    return std::any_of(places.begin(), places.end(),
                       [&](const auto& p) { return p.object() == o; });
  };
  int seen_first = 0, seen_second = 0;
  for (int frame = 0; frame < 30 * 600; ++frame) {
    step();
    // Indices 0 and 8 are the forklifts numbered 1 and 9, one from each group, with 9 the lowest
    // number of the second.
    for (std::size_t i : {0u, 8u}) {
      const 叉车& f = forklift(i);
      const bool second = f.序号 >= 9;
      if (f.state == State::去卸货排队 || f.state == State::到了卸货队列) {
        // Both lists are checked, so a target found in neither or in both fails too.
        ASSERT_EQ(place_in(g.叉车卸货等待区列表_2, f.target), second) << f.序号;
        ASSERT_EQ(place_in(g.叉车卸货等待区列表_1, f.target), !second) << f.序号;
      }
      if (f.state == State::巡逻) {
        ASSERT_EQ(in(g.叉车巡逻点列表_2, f.target), second) << f.序号;
        ASSERT_EQ(in(g.叉车巡逻点列表_1, f.target), !second) << f.序号;
        (second ? seen_second : seen_first) += 1;
      }
    }
  }
  // The checks in the loop run only in certain states. These counts show that each group was
  // really seen on patrol.
  EXPECT_GT(seen_first, 0);
  EXPECT_GT(seen_second, 0);
}

// Forklifts 1-3 at the end of the route, full, while the point is busy.
class UnloadingQueue : public Forklifts {
 protected:
  bool all_waiting() {
    return forklift(0).state == State::到了卸货队列 && forklift(1).state == State::到了卸货队列 &&
           forklift(2).state == State::到了卸货队列;
  }
  void SetUp() override {
    forklifts_only(3);
    step();
    // The reset has to come before the forklifts are placed: it returns them to their starts,
    // makes them idle and frees the unloading places, which would undo the lines below.
    world().Init();
    for (std::size_t i = 0; i < 3; ++i) {
      叉车& f = forklift(i);
      f.object().set_position(world().叉车送货路上列表.back()->position());
      f.满();
      f.state = State::找卸货排队位置;
    }
    // With the point marked as taken nobody is called to it, so the row can fill and stand until a
    // test clears the flag.
    point().有人卸货 = true;
  }
};

TEST_F(UnloadingQueue, WaitingForkliftsMoveUpToAFreePlaceAhead) {
  ASSERT_TRUE(check_then_step_until([&] { return all_waiting(); }, 20));
  EXPECT_EQ(forklift(0).当前卸货点索引, 0);
  EXPECT_EQ(forklift(1).当前卸货点索引, 1);
  EXPECT_EQ(forklift(2).当前卸货点索引, 2);
  point().有人卸货 = false;
  // The two limits allow for the delay before the first forklift is called and then for the row to
  // move up behind it.
  ASSERT_TRUE(check_then_step_until([&] { return forklift(0).state == State::走向卸货点; }, 1.1));
  ASSERT_TRUE(check_then_step_until([&] { return forklift(1).当前卸货点索引 == 0; }, 0.6));
  EXPECT_EQ(forklift(2).当前卸货点索引, 1);
  EXPECT_TRUE(test::unloading_places_consistent(world()));
  // Each is called in turn, one at a time.
  std::vector<int> order;
  for (int frame = 0; frame < 30 * 40 && order.size() < 3; ++frame) {
    step();
    ASSERT_LE(test::forklifts_at_the_point(), 1);
    ASSERT_TRUE(test::unloading_places_consistent(world()));
    for (std::size_t i = 0; i < 3; ++i) {
      // Unloading lasts more than one step, so a number is added only when it differs from the
      // last one noted.
      if (forklift(i).state == State::开始卸货 &&
          (order.empty() || order.back() != static_cast<int>(i) + 1))
        order.push_back(static_cast<int>(i) + 1);
    }
  }
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
  // The loop ends when the third forklift has only begun to unload. The extra seconds let it
  // finish, and three loads of one unit make 3.
  step_for(3);
  EXPECT_EQ(point().货物数量, 3);
}

TEST_F(UnloadingQueue, ANewcomerWaitsBehindTheForkliftsThatWait) {
  ASSERT_TRUE(check_then_step_until([&] { return all_waiting(); }, 20));
  // Forklift 1 is called; a newcomer arriving now finds the front free but two waiting.
  point().有人卸货 = false;
  ASSERT_TRUE(check_then_step_until([&] { return forklift(0).state == State::走向卸货点; }, 1.1));
  // Forklift 1 plays the newcomer: it is put back to looking for a place after giving up the front
  // one. Marking the point as taken again keeps the others from being called meanwhile.
  叉车& late = forklift(0);
  late.state = State::找卸货排队位置;
  point().有人卸货 = true;
  step_for(3);
  EXPECT_EQ(forklift(1).当前卸货点索引, 0);
  EXPECT_EQ(forklift(2).当前卸货点索引, 1);
  // The two that waited move from places 1 and 2 to 0 and 1, so the newcomer gets 2 and not the
  // front place it found free.
  EXPECT_EQ(late.当前卸货点索引, 2);
}

TEST_F(Forklifts, TheWorldResetPutsEveryForkliftBackAndTheChainRunsOn) {
  set_level(Tech::叉车数量, 4);
  set_level(Tech::人工数量, 4);
  refresh();
  std::vector<glm::vec3> starts;
  for (std::size_t i = 0; i < 4; ++i) starts.push_back(forklift(i).object().position());
  // Harvesters and the drying worker run here too, so the reset meets goods and vehicles in the
  // middle of their rounds.
  step_for(50);
  world().Init();
  for (std::size_t i = 0; i < 4; ++i) {
    const 叉车& f = forklift(i);
    SCOPED_TRACE(f.序号);
    EXPECT_EQ(f.object().position(), starts[i]);
    EXPECT_EQ(f.state, State::空闲);
    EXPECT_FALSE(f.target);
    // An index of -1 means no place is held, since 0 is already the front one.
    EXPECT_EQ(f.当前上货队列索引, -1);
    EXPECT_EQ(f.当前卸货点索引, -1);
    EXPECT_EQ(f.当前巡逻点索引, -1);
    EXPECT_EQ(f.叉车送货路上索引, -1);
    EXPECT_EQ(f.装货次数, 0);
    EXPECT_TRUE(f.空状态->active_self());
    EXPECT_FALSE(f.满状态->active_self());
  }
  EXPECT_EQ(pile().累积次数, 4);
  EXPECT_EQ(point().货物数量, 0);
  EXPECT_TRUE(manager().当前叉车队列.empty());
  for (const auto* places : {&world().叉车卸货等待区列表_1, &world().叉车卸货等待区列表_2})
    for (const auto& p : *places) EXPECT_FALSE(p->有人预定);
  // The log is made after the reset, so the unloads counted at the end belong to the new run.
  auto log = unloads(4);
  for (int frame = 0; frame < 30 * 240; ++frame) {
    step();
    log.note(engine().time());
    ASSERT_TRUE(test::loading_queue_consistent(world()));
  }
  for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(log.count(i), 0) << "forklift " << i + 1;
}

}  // namespace
