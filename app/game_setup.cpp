#include "app/game_setup.hpp"

namespace app {

void register_game(platform::engine::Engine&) {}

}  // namespace app
