#pragma once
// `cocoa-factory save export FILE` and `save import FILE`: the stored player record of the
// data folder written to a save file, and a save file checked and installed, with the record
// it replaces kept under a key of its own that nothing overwrites.

#include <string>

#include "app/options.hpp"
#include "platform/engine/preferences.hpp"

namespace app {

int run_save(const Options& options);

// A checked record text made the stored record (and its last good copy); the record it
// replaces is kept under a key of its own, the latest five of them. Returns that key, or ""
// when there was none.
std::string install_save(platform::engine::PreferenceStore& preferences, const std::string& record);

}  // namespace app
