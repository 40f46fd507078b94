#pragma once
// Every component class of the game in one place, and the reset of the game's static holders
// that each new run in a process (a test) starts from.

namespace platform::engine {
class ComponentRegistry;
}

namespace world {

// The world owner and every class of the goods chain and the scenery, under their scene names.
void register_game_components(platform::engine::ComponentRegistry& registry);

// The global settings, the tables, the live instances and the classes' own lists back to their
// first values. Call it before a new Engine starts the game, and before the old one is gone
// when nothing else will reset them.
void reset_game_statics();

}  // namespace world
