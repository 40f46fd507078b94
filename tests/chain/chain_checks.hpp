#pragma once
// What must hold of the forklift queues at every moment, as test assertions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain/raw/forklift.hpp"
#include "chain/raw/forklift_loading_queue.hpp"
#include "world/game_init.hpp"

namespace test {

// The loading queue and its places agree: the queued forklifts hold places 0, 1, 2 ... in
// queue order (1, 2, 3 ... in the second before the queue moves up), each place names the
// forklift that holds it, and no place is held by a forklift that is not queued.
inline testing::AssertionResult loading_queue_consistent(const GameInit& world) {
  const 叉车上货队列管理& manager = *world._叉车上货队列管理;
  const auto& places = manager.叉车上货等待区列表;
  const auto& queue = manager.当前叉车队列;
  int offset = -1;
  for (std::size_t j = 0; j < queue.size(); ++j) {
    const 叉车* forklift = queue[j].get();
    if (!forklift) return testing::AssertionFailure() << "queue entry " << j << " is gone";
    const int held = forklift->当前上货队列索引;
    if (offset < 0) offset = held - static_cast<int>(j);
    if (offset > 1 || held != static_cast<int>(j) + offset)
      return testing::AssertionFailure()
             << "forklift " << forklift->序号 << ", queued " << j << ", holds place " << held;
    const auto& place = places[static_cast<std::size_t>(held)];
    if (place->当前叉车.get() != forklift || !place->有人预定)
      return testing::AssertionFailure()
             << "place " << held << " does not name forklift " << forklift->序号;
  }
  for (std::size_t k = 0; k < places.size(); ++k) {
    const 叉车* named = places[k]->当前叉车.get();
    if (named && (named->当前上货队列索引 != static_cast<int>(k)))
      return testing::AssertionFailure() << "place " << k << " names forklift " << named->序号
                                         << ", which holds " << named->当前上货队列索引;
  }
  return testing::AssertionSuccess();
}

// Each reserved unloading place is held by exactly one forklift, and no two forklifts hold
// the same place.
inline testing::AssertionResult unloading_places_consistent(const GameInit& world) {
  for (const auto* places : {&world.叉车卸货等待区列表_1, &world.叉车卸货等待区列表_2}) {
    for (std::size_t k = 0; k < places->size(); ++k) {
      int holders = 0;
      for (const auto& ref : 叉车::叉车列表_1()) {
        const 叉车* f = ref.get();
        if (f && f->卸货等待区列表() == places && f->当前卸货点索引 == static_cast<int>(k))
          ++holders;
      }
      const bool reserved = (*places)[k]->有人预定;
      if (holders > 1 || reserved != (holders == 1))
        return testing::AssertionFailure() << "unloading place " << k << " of list "
                                           << (places == &world.叉车卸货等待区列表_1 ? 1 : 2)
                                           << ": reserved " << reserved << ", held by " << holders;
    }
  }
  return testing::AssertionSuccess();
}

// How many forklifts are at the unloading point: called, arrived or unloading.
inline int forklifts_at_the_point() {
  int n = 0;
  for (const auto& ref : 叉车::叉车列表_1()) {
    const auto s = ref ? ref->state : GameGlobal::叉车状态::空闲;
    n += s == GameGlobal::叉车状态::走向卸货点 || s == GameGlobal::叉车状态::到了卸货点 ||
         s == GameGlobal::叉车状态::开始卸货;
  }
  return n;
}

// Each forklift's unloads (the end of its state 开始卸货) as a run goes, and the longest
// stretch of game time in which a forklift unloaded nothing.
class UnloadLog {
 public:
  UnloadLog(std::vector<叉车*> forklifts, double start)
      : forklifts_(std::move(forklifts)),
        last_state_(forklifts_.size(), GameGlobal::叉车状态::空闲),
        last_unload_(forklifts_.size(), start),
        count_(forklifts_.size(), 0),
        longest_gap_(forklifts_.size(), 0) {}

  // After every frame.
  void note(double now) {
    for (std::size_t i = 0; i < forklifts_.size(); ++i) {
      const auto state = forklifts_[i]->state;
      if (last_state_[i] == GameGlobal::叉车状态::开始卸货 && state != last_state_[i]) {
        ++count_[i];
        longest_gap_[i] = std::max(longest_gap_[i], now - last_unload_[i]);
        last_unload_[i] = now;
      }
      last_state_[i] = state;
    }
  }
  int count(std::size_t i) const { return count_[i]; }
  // Up to now, the stretch since the last unload included.
  double longest_gap(std::size_t i, double now) const {
    return std::max(longest_gap_[i], now - last_unload_[i]);
  }

 private:
  std::vector<叉车*> forklifts_;
  std::vector<GameGlobal::叉车状态> last_state_;
  std::vector<double> last_unload_;
  std::vector<int> count_;
  std::vector<double> longest_gap_;
};

}  // namespace test
