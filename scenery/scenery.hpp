#pragma once
// Staff and scenery: the office and front-desk figures, the area hot spots and the
// decorative effects.

namespace platform::engine {
class ComponentRegistry;
}

namespace scenery {

// Registers every component class of this folder under its scene name.
void register_scenery(platform::engine::ComponentRegistry& registry);

}  // namespace scenery
