/*
 * Prepares an engine for the game: component classes, then screens, then the publisher bridge. The
 * language is settled before the screens are installed.
 */
#include "app/game_setup.hpp"

#include <cstdlib>

#include "sdk/publisher_sdk.hpp"
#include "ui/screen_setup.hpp"
#include "world/game_components.hpp"
#include "world/languages.hpp"

namespace app {

void register_game(platform::engine::Engine& engine, std::optional<std::string_view> language) {
  world::register_game_components(engine.registry());
  const auto chosen = engine.preferences().get(world::kLanguagePreference);
  install_screens(engine, world::choose_language(language, chosen, world::environment_locales()));
  // std::getenv gives null when COCOA_SDK_BRIDGE is unset.
  install_publisher_sdk(engine, publisher_sdk(std::getenv("COCOA_SDK_BRIDGE"), engine.log()));
}

}  // namespace app
