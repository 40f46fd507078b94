#pragma once
// What the command line needs of the game, in one place: the component classes and the scene.

#include <optional>
#include <string_view>

#include "platform/engine/engine.hpp"

namespace app {

// Registers every component class of the game with the engine. The screens speak `language`
// when it names one, else the one the settings keep, else the system's (world/languages.hpp).
void register_game(platform::engine::Engine& engine,
                   std::optional<std::string_view> language = std::nullopt);

}  // namespace app
