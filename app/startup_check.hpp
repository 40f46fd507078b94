#pragma once
// The game's scene loaded for a run, placed only when its tables and templates pass their
// check and what the world and the screens take from the scene and the UI package is there: a
// damaged asset ends the start before any component has started (no record touched, no screen
// set up halfway), each problem worded as `cocoa-factory check` words it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"

namespace app {

// Resource paths of every ".json" file below a folder of the assets, without the extension.
std::vector<std::string> asset_paths_in(const std::filesystem::path& root,
                                        const std::string& folder);
// Every problem of the templates (Prefab/), the animations they name included.
std::vector<std::string> template_problems(platform::engine::Engine& engine);

platform::engine::LoadReport load_game_scene(platform::engine::Engine& engine,
                                             std::string_view scene);

}  // namespace app
