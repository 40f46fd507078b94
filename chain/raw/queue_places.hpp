#pragma once
// The rule by which an agent joins a row of waiting places: the first free place behind
// every place already held, so that a newcomer never passes a forklift that waits.

#include <vector>

#include "platform/engine/handles.hpp"

namespace chain {

// The index of the place a newcomer takes, or -1 when the place behind the last held one is
// missing or the row is full. Places are held while their 有人预定 is set.
template <class Place>
int place_behind_queue(const std::vector<platform::engine::Ref<Place>>& places) {
  int last_held = -1;
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const Place* place = places[static_cast<std::size_t>(i)].get();
    if (place && place->有人预定) last_held = i;
  }
  const int next = last_held + 1;
  if (next >= static_cast<int>(places.size())) return -1;
  return places[static_cast<std::size_t>(next)] ? next : -1;
}

}  // namespace chain
