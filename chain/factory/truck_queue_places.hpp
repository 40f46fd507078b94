#pragma once
// The row of waiting places that each truck queue keeps (the loading queue's and the delivery
// point's), place 0 at its head: a truck joins at the first place nobody holds, and the row moves
// up a place once the head is free. The two queues differ only in the places, the index a truck
// keeps of its place and the operation that sends it there.

#include <cstdint>
#include <vector>

#include "chain/factory/truck.hpp"
#include "platform/engine/handles.hpp"

namespace chain {

// The truck's operation that sends it to place k (at the place's object) and records k.
using SendToPlace = void (货车::*)(const platform::engine::ObjectRef&, std::int32_t);

// Place k of the row; null past its end or where the row holds none.
template <class Place>
Place* place_at(const std::vector<platform::engine::Ref<Place>>& places, std::int32_t k) {
  if (k < 0 || static_cast<std::size_t>(k) >= places.size()) return nullptr;
  return places[static_cast<std::size_t>(k)].get();
}

// Every truck in `waiting` takes the first place nobody holds (none past a missing one) and
// joins the queue.
template <class Place>
void admit_trucks(const std::vector<platform::engine::Ref<货车>>& trucks,
                  GameGlobal::货车状态 waiting,
                  const std::vector<platform::engine::Ref<Place>>& places,
                  std::vector<platform::engine::Ref<货车>>& queue, SendToPlace send) {
  for (const auto& ref : trucks) {
    货车* truck = ref.get();
    if (!truck || truck->state != waiting) continue;
    for (std::int32_t k = 0; Place* spot = place_at(places, k); ++k) {
      if (spot->有人预定) continue;
      (truck->*send)(spot->object().ref(), k);
      spot->有人预定 = true;
      spot->当前货车 = truck;
      queue.emplace_back(truck);
      break;
    }
  }
}

// Once place 0 is free, every queued truck moves one place forward; `held` is the truck's index
// of its place.
template <class Place>
void move_queue_forward(const std::vector<platform::engine::Ref<货车>>& queue,
                        const std::vector<platform::engine::Ref<Place>>& places,
                        std::int32_t 货车::*held, SendToPlace send) {
  if (Place* head = place_at(places, 0); !head || head->有人预定) return;
  for (const auto& queued : queue) {
    货车* truck = queued.get();
    if (!truck) continue;
    const std::int32_t k = truck->*held;
    Place* from = place_at(places, k);
    Place* to = place_at(places, k - 1);
    if (k <= 0 || !from || !to) continue;
    from->有人预定 = false;
    from->当前货车.reset();
    (truck->*send)(to->object().ref(), k - 1);
    to->有人预定 = true;
    to->当前货车 = truck;
  }
}

}  // namespace chain
