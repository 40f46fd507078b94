/*
 * Finds a waiting place by reading the flags only; nothing is reserved here, so the caller has to
 * set 有人预定 itself before another forklift asks.
 */
#include "chain/raw/forklift_unloading_place.hpp"

#include "chain/raw/queue_places.hpp"

namespace chain {

int unloading_place_for(const std::vector<platform::engine::Ref<叉车卸货等待区>>& places,
                        int held) {
  if (held < 0) return place_behind_queue(places);
  for (int i = 0; i <= held && i < static_cast<int>(places.size()); ++i) {
    const 叉车卸货等待区* place = places[static_cast<std::size_t>(i)].get();
    if (place && !place->有人预定) return i;
  }
  return -1;
}

}  // namespace chain
