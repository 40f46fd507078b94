/*
 * Fills an engine with the game's component classes, its screens and the publisher SDK, chosen by
 * COCOA_SDK_BRIDGE (null when unset).
 */
#include "app/game_setup.hpp"

#include <cstdlib>

#include "sdk/publisher_sdk.hpp"
#include "ui/screen_setup.hpp"
#include "world/game_components.hpp"

namespace app {

void register_game(platform::engine::Engine& engine) {
  world::register_game_components(engine.registry());
  install_screens(engine);
  install_publisher_sdk(engine, publisher_sdk(std::getenv("COCOA_SDK_BRIDGE"), engine.log()));
}

}  // namespace app
