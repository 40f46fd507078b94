#pragma once
// Where the game finds its assets and keeps the player's files, as games on Linux do: the
// assets beside the binary or in the data folder installed with it, the save in the XDG data
// folder, the log in the XDG state folder.

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

// This process's binary; empty when the system does not say.
std::filesystem::path executable_path();

// The folders that may hold the assets of the binary `executable`, in the order they are
// tried: "assets" beside it (the build tree links the source's there), then the installed
// data folder relative to it (../share/cocoa-factory from bin/).
std::vector<std::filesystem::path> asset_candidates(const std::filesystem::path& executable);
// The first candidate that holds assets (a Data folder); nullopt when none does.
std::optional<std::filesystem::path> find_assets(const std::filesystem::path& executable);

// $XDG_DATA_HOME/cocoa-factory, else ~/.local/share/cocoa-factory.
std::filesystem::path default_data_dir();
// $XDG_STATE_HOME/cocoa-factory, else ~/.local/state/cocoa-factory.
std::filesystem::path default_state_dir();

}  // namespace app
