#pragma once
// Every component class of the game in one place.

namespace platform::engine {
class ComponentRegistry;
}

namespace world {

// The world owner and every class of the goods chain and the scenery, under their scene names.
void register_game_components(platform::engine::ComponentRegistry& registry);

}  // namespace world
