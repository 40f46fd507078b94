#pragma once
// `cocoa-factory save export FILE` and `save import FILE`: the stored player record of the
// data folder written to a save file, and a save file checked and installed, with the record
// it replaces kept under a key of its own that nothing overwrites.

#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/save_file.hpp"
#include "platform/engine/preferences.hpp"

namespace app {

int run_save(const Options& options);

// The game a running store holds, as a save file: what the page's export hands out and a
// transfer code carries: the record and every protected key beside it. Nothing when no record
// is stored yet.
std::optional<std::string> save_file_of(const platform::engine::PreferenceStore& preferences);

// A checked save file's record made the stored record (and its last good copy), put right where
// it needs to be, and so each other protected key the file carries (one it does not carry is
// removed); what each key held is kept under "<key>.before_import.<n>", the latest five of
// them. Returns the record's such key, or "" when there was none.
std::string install_save(platform::engine::PreferenceStore& preferences, const SaveFileRead& save,
                         std::span<const player::ProtectedKey> keys = player::protected_keys());

}  // namespace app
