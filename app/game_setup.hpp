#pragma once
// What the command line needs of the game, in one place: the component classes and the scene.

#include "platform/engine/engine.hpp"

namespace app {

// Registers every component class of the game with the engine.
void register_game(platform::engine::Engine& engine);

}  // namespace app
