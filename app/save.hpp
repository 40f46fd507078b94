#pragma once
// `cocoa-factory save export FILE` and `save import FILE`: the stored player record of the
// data folder, and what sits beside it (player/kept_state.hpp), written to a save file, and a
// save file checked and installed, with what it replaces kept under keys of their own that
// nothing overwrites.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"
#include "app/save_file.hpp"
#include "platform/engine/preferences.hpp"

namespace app {

int run_save(const Options& options);

// What an export carries, from the stored values (`value` of a key): each kept state's stored
// text, or its last good copy when that cannot be read (with a note saying so); a state beside
// the record that has neither is left out. No record, with the reason, when it has neither.
struct ExportTexts {
  std::optional<std::string> record;
  BesideTexts beside;
  std::vector<std::string> notes;
  std::string error;
};
ExportTexts export_texts(const std::function<std::optional<std::string>(std::string_view)>& value);

// A checked save file's texts made the stored ones (and their last good copies), put right
// where they need to be; a state beside the record that the file lacks starts as a new player's.
// Each text replaced is kept under a key of its own, "<key>.before_import.<n>", the latest five
// of each. Returns those keys.
std::vector<std::string> install_save(platform::engine::PreferenceStore& preferences,
                                      const SaveFileRead& save);

}  // namespace app
