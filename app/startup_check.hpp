#pragma once
// The game's scene loaded for a run, placed only when what the world and the screens take
// from it and from the UI package is there: a damaged asset ends the start before any
// component has started (no record touched, no screen set up halfway), each problem worded as
// `cocoa-factory check` words it.

#include <string_view>

#include "platform/engine/engine.hpp"

namespace app {

platform::engine::LoadReport load_game_scene(platform::engine::Engine& engine,
                                             std::string_view scene);

}  // namespace app
