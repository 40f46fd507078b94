/*
 * Keeps the row of loading places and the list of queued forklifts in step. A frame call seats
 * idle forklifts at the back, and a full forklift reports through 叉车装货完毕, which frees its place
 * and schedules 向前排队. Place numbers live in the forklifts, so the moves here read them from there.
 */
#include "chain/raw/forklift_loading_queue.hpp"

#include <algorithm>
#include <cstddef>

#include "chain/raw/queue_places.hpp"
#include "player/game_global.hpp"
#include "chain/stations.hpp"

void 叉车上货队列管理::declare(platform::engine::Declaration<叉车上货队列管理>& d) {
  d.op<&叉车上货队列管理::Init>("Init");
  d.op<&叉车上货队列管理::向前排队>("向前排队");
}

void 叉车上货队列管理::on_first_frame() {
  if (chain::Stations::current()) {
    // The lists are copied once, on the first frame, and the rest of the class works on these
    // copies.
    叉车列表 = chain::Stations::current()->叉车列表;
    叉车上货等待区列表 = chain::Stations::current()->叉车上货等待区列表_1;
  }
  forklifts_.clear();
  for (const auto& object : 叉车列表)
    forklifts_.emplace_back(object ? object->get<叉车>() : nullptr);
  Init();
}

void 叉车上货队列管理::Init() {
  当前叉车队列.clear();
  for (const auto& place : 叉车上货等待区列表) {
    if (place) place->清空();
  }
}

void 叉车上货队列管理::叫叉车来排队() {
  if (chain::place_behind_queue(叉车上货等待区列表) < 0) return;
  const float count = GameGlobal::当前角色().叉车数量();
  idle_.clear();
  // A count of 3 admits positions 0, 1 and 2.
  for (std::size_t i = 0; i < forklifts_.size() && static_cast<float>(i) < count; ++i) {
    叉车* forklift = forklifts_[i].get();
    if (forklift && forklift->state == GameGlobal::叉车状态::空闲) idle_.push_back(forklift);
  }
  // Longest idle first, equals in their order: an insertion sort needs no buffer, where a stable
  // sort would allocate one on every call.
  for (std::size_t i = 1; i < idle_.size(); ++i)
    for (std::size_t j = i; j > 0 && idle_[j]->idle_since < idle_[j - 1]->idle_since; --j)
      std::swap(idle_[j], idle_[j - 1]);
  for (叉车* forklift : idle_) {
    // Asked again for each forklift, because the one before has just taken a place.
    const int index = chain::place_behind_queue(叉车上货等待区列表);
    if (index < 0) return;  // the row is full
    叉车上货等待区& place = *叉车上货等待区列表[static_cast<std::size_t>(index)];
    // This also takes the forklift out of 空闲, so the next frame does not seat it twice.
    forklift->去装货排队(place, index);
    place.交给(*forklift);
    当前叉车队列.emplace_back(forklift);
  }
}

void 叉车上货队列管理::叉车装货完毕(叉车& full) {
  const int held = full.当前上货队列索引;
  if (held >= 0 && held < static_cast<int>(叉车上货等待区列表.size())) {
    if (auto* place = 叉车上货等待区列表[static_cast<std::size_t>(held)].get()) place->空出();
  }
  std::erase_if(当前叉车队列, [&](const auto& entry) { return entry.get() == &full; });
  invoke("向前排队", 1);
}

void 叉车上货队列管理::向前排队() {
  if (叉车上货等待区列表.empty() || !叉车上货等待区列表.front() ||
      叉车上货等待区列表.front()->当前叉车)
    return;
  // Entries stand in joining order, so the front moves first: 1 goes to 0, then 2 to 1. The other
  // way round, the forklift leaving place 1 would free it after the next had been given it.
  for (const auto& entry : 当前叉车队列) {
    叉车* forklift = entry.get();
    if (!forklift) continue;
    const int k = forklift->当前上货队列索引;
    if (k <= 0 || k >= static_cast<int>(叉车上货等待区列表.size())) continue;
    auto* from = 叉车上货等待区列表[static_cast<std::size_t>(k)].get();
    auto* to = 叉车上货等待区列表[static_cast<std::size_t>(k - 1)].get();
    if (!from || !to) continue;
    from->空出();
    forklift->去装货排队(*to, k - 1);
    to->交给(*forklift);
  }
}
