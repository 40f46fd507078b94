#pragma once
// Stack markers: the rows of scene objects that show a pile's goods, shown one by one as goods
// arrive and hidden all at once when they leave.

#include <cstdint>
#include <vector>

#include "platform/engine/handles.hpp"

namespace chain {

using Markers = std::vector<platform::engine::ObjectRef>;

void hide_markers(const Markers& markers);
// Shows the marker at `index`, when the list has one there.
void show_marker(const Markers& markers, std::int32_t index);
// Shows markers 0 through `last`: none when it is below 0, the whole list at most.
void show_markers(const Markers& markers, std::int32_t last);

}  // namespace chain
