/*
 * Decides the loading queue afresh on each tick: it sends the head truck to a free loading point,
 * moves the row up, then admits arrivals. The truck's 找空闲货车装货点 calls back into 货车去装货, which frees
 * place 0 before the row is checked.
 */
#include "chain/factory/truck_loading_queue.hpp"

#include <algorithm>

#include "chain/factory/truck_queue_places.hpp"
#include "chain/stations.hpp"

namespace {

using State = GameGlobal::货车状态;

}  // namespace

void 货车装货队列管理::declare(platform::engine::Declaration<货车装货队列管理>& d) {
  d.field("货车装货点", &货车装货队列管理::货车装货点);
  d.op<&货车装货队列管理::Init>("Init");
  d.op<&货车装货队列管理::叫货车来排队>("叫货车来排队");
  d.op<&货车装货队列管理::叫货车去装货>("叫货车去装货");
  d.op<&货车装货队列管理::向前排队>("向前排队");
}

void 货车装货队列管理::on_first_frame() {
  if (!chain::Stations::current()) return;
  // Looked up once: the queue is decided on every tick.
  货车列表.clear();
  // A missing truck becomes a null entry, which admission skips.
  for (const auto& object : chain::Stations::current()->货车列表)
    货车列表.emplace_back(object ? object->get<货车>() : nullptr);
  货车上货等待区列表 = chain::Stations::current()->货车装货等待区列表;
}

货车装货等待区* 货车装货队列管理::place(std::int32_t k) const {
  return chain::place_at(货车上货等待区列表, k);
}

void 货车装货队列管理::Init() {
  当前货车队列.clear();
  for (const auto& ref : 货车上货等待区列表) {
    if (auto* p = ref.get()) {
      p->有人预定 = false;
      p->有人已到 = false;
      p->当前货车.reset();
    }
  }
}

void 货车装货队列管理::叫货车来排队() {
  auto* head = place(0);
  auto* point = 货车装货点.get();
  if (!head || !point) return;

  if (!point->有人已到 && head->有人预定 && head->当前货车 &&
      head->当前货车->state == State::到排队点) {
    // Stays set until the warehouse robot's 运走货物 clears it, which holds the next truck back.
    point->有人已到 = true;
    叫货车去装货();
  }

  // Moving up comes before admission, or an arrival would take place 0 ahead of the queue. With
  // places 1 and 2 held, those trucks go to 0 and 1 and the newcomer gets 2.
  if (!head->有人预定 && !head->当前货车) 向前排队();

  chain::admit_trucks(货车列表, State::找空闲货车排队点, 货车上货等待区列表, 当前货车队列,
                      &货车::找空闲货车排队点);
}

void 货车装货队列管理::叫货车去装货() {
  if (auto* head = place(0); head && head->当前货车) head->当前货车->找空闲货车装货点();
}

void 货车装货队列管理::货车去装货(货车& truck) {
  if (auto* head = place(0)) {
    head->有人预定 = false;
    head->当前货车.reset();
  }
  std::erase_if(当前货车队列, [&](const auto& queued) { return queued.get() == &truck; });
}

void 货车装货队列管理::向前排队() {
  chain::move_queue_forward(当前货车队列, 货车上货等待区列表, &货车::当前上货点索引,
                            &货车::找空闲货车排队点);
}
