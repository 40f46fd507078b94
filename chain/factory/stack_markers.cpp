/*
 * Switches the marker objects of a pile on and off. Positions outside the list and references
 * without an object are passed over, so callers may hand in -1 or an index past the end.
 */
#include "chain/factory/stack_markers.hpp"

#include "platform/engine/scene_object.hpp"

namespace chain {

void hide_markers(const Markers& markers) {
  for (const auto& marker : markers) {
    if (auto* o = marker.get()) o->set_active(false);
  }
}

void show_marker(const Markers& markers, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= markers.size()) return;
  if (auto* o = markers[static_cast<std::size_t>(index)].get()) o->set_active(true);
}

void show_markers(const Markers& markers, std::int32_t last) {
  for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < markers.size(); ++i)
    show_marker(markers, i);
}

}  // namespace chain
