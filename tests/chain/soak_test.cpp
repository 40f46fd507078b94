// A long run of the whole raw-material chain on the real map at raised levels: ten harvesters
// on all four plots, ten forklifts of both numbering groups (more than the loading places),
// three lines. Nothing gets stuck, no count goes below zero, goods are neither made nor lost on
// the way, and the queues and the unloading point keep their rules at every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain/factory/shelf.hpp"
#include "chain/raw/collection_pile.hpp"
#include "chain/raw/drying_carrier.hpp"
#include "chain/raw/drying_unloading_point.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "chain/raw/harvester.hpp"
#include "tests/chain/chain_checks.hpp"
#include "tests/chain/raw_chain_fixture.hpp"

namespace {

using data::Tech;
using State = GameGlobal::叉车状态;

// The game seconds the run lasts; the whole half hour takes well under a minute in the
// debug build.
constexpr double kRunSeconds = 30 * 60;
constexpr std::size_t kForklifts = 10;
constexpr std::size_t kHarvesters = 10;

class Soak : public test::RawChainTest {};

TEST_F(Soak, HalfAnHourOfTheChainAtRaisedLevelsRunsSteadily) {
  allow_count(Tech::叉车数量, static_cast<int>(kForklifts));
  set_level(Tech::种植区, 4);
  set_level(Tech::采集速度, 10);
  set_level(Tech::人工数量, static_cast<int>(kHarvesters));
  set_level(Tech::叉车数量, static_cast<int>(kForklifts));
  set_level(Tech::工人移动速度, 10);
  set_level(Tech::叉车移动速度, 10);
  set_level(Tech::生产线2, 1);
  set_level(Tech::生产线3, 1);
  refresh();

  const GameInit& g = world();
  std::vector<叉车*> forklifts;
  for (std::size_t i = 0; i < kForklifts; ++i) forklifts.push_back(g.叉车列表[i]->get<叉车>());
  std::vector<采树工*> harvesters;
  for (std::size_t i = 0; i < kHarvesters; ++i)
    harvesters.push_back(g.采树工列表[i]->get<采树工>());
  堆放采集点& pile = *g._堆放采集点;
  叉车卸货点& point = *g._叉车卸货点;
  晾晒卸货点& drying = *g._晾晒工人卸货点;
  货架& shelf = *g._货架;
  晾晒搬运工人& carrier = *g._晾晒搬运工人;

  test::UnloadLog unloads(forklifts, 0);
  std::vector<State> forklift_before(kForklifts, State::空闲);
  std::vector<采树工::State> harvester_before(kHarvesters, 采树工::State::空闲);
  std::vector<double> harvester_since(kHarvesters, 0);
  std::vector<int> hand_overs(kHarvesters, 0);
  double longest_harvester_stay = 0;
  int loads_taken = 0, boxes_carried = 0;
  auto carrier_before = 晾晒搬运工人::State::去搬货点;

  while (engine().time() < kRunSeconds) {
    step();
    const double now = engine().time();
    unloads.note(now);
    for (std::size_t i = 0; i < kForklifts; ++i) {
      // A forklift leaves its wait at the front place full (or moves up a place).
      if (forklift_before[i] == State::排队等待装货 && forklifts[i]->state != State::排队等待装货 &&
          forklifts[i]->state != State::去装货排队)
        loads_taken += 2;
      forklift_before[i] = forklifts[i]->state;
    }
    for (std::size_t i = 0; i < kHarvesters; ++i) {
      const 采树工::State state = harvesters[i]->state;
      if (state == harvester_before[i]) continue;
      if (harvester_before[i] != 采树工::State::空闲)
        longest_harvester_stay = std::max(longest_harvester_stay, now - harvester_since[i]);
      hand_overs[i] += harvester_before[i] == 采树工::State::交货中 && state == 采树工::State::空闲;
      harvester_before[i] = state;
      harvester_since[i] = now;
    }
    if (carrier_before == 晾晒搬运工人::State::卸货中 &&
        carrier.state == 晾晒搬运工人::State::去搬货点) {
      // The box put down has just started one run on each of the three lines.
      ++boxes_carried;
      const auto& made = GameGlobal::实例化物体();
      ASSERT_GE(made.size(), 3u) << now;
      for (int n = 1; n <= 3; ++n)
        ASSERT_EQ(made[made.size() - 3 + static_cast<std::size_t>(n - 1)]->name(),
                  "生产线履带" + std::to_string(n))
            << now;
    }
    carrier_before = carrier.state;

    ASSERT_GE(pile.累积次数, 0) << now;
    ASSERT_GE(point.货物数量, 0) << now;
    ASSERT_GE(drying.货物数量(), 0) << now;
    ASSERT_GE(shelf._货物数量, 0) << now;
    ASSERT_LE(test::forklifts_at_the_point(), 1) << now;
    ASSERT_TRUE(test::loading_queue_consistent(g)) << now;
    ASSERT_TRUE(test::unloading_places_consistent(g)) << now;
  }
  const double end = engine().time();

  int trips = 0;
  for (std::size_t i = 0; i < kForklifts; ++i) {
    SCOPED_TRACE(testing::Message() << "forklift " << forklifts[i]->序号);
    trips += unloads.count(i);
    EXPECT_GE(unloads.count(i), 10);
    EXPECT_LT(unloads.longest_gap(i, end), 240) << "game seconds without an unload";
  }
  for (std::size_t i = 0; i < kHarvesters; ++i)
    EXPECT_GE(hand_overs[i], 5) << "harvester " << harvesters[i]->序号;
  EXPECT_LT(longest_harvester_stay, 60) << "game seconds in one working state";

  // Nothing made or lost: every unit handed over is on the pile or was loaded (the forklift at
  // the front may hold both its loads for the second until it leaves); every unload is at the
  // point, on the drying point, on the
  // shelf, carried to the lines, or in the hands of one of the three workers between them.
  int handed_over = 0;
  for (int n : hand_overs) handed_over += n;
  const int on_a_forklift = 4 + handed_over - pile.累积次数 - loads_taken;
  EXPECT_GE(on_a_forklift, 0);
  EXPECT_LE(on_a_forklift, 2);
  const int in_hands = trips - boxes_carried -
                       static_cast<int>(point.货物数量 + drying.货物数量() + shelf._货物数量);
  EXPECT_GE(in_hands, 0);
  EXPECT_LE(in_hands, 3);
  EXPECT_GT(boxes_carried, trips / 2) << "the yard keeps up with the forklifts";

  RecordProperty("trips", trips);
  RecordProperty("hand_overs", handed_over);
  RecordProperty("boxes_carried", boxes_carried);
}

}  // namespace
