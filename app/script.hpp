#pragma once
// Scripts of timed actions for reproducible headless runs: one action per line,
// "<seconds> click <name>", "<seconds> tap <object name>", "<seconds> press <object name>
// <seconds held>" or "<seconds> key <key>"; "#" starts a comment.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptAction {
  enum class Kind { click, tap, press, key };
  double at = 0;
  Kind kind = Kind::click;
  std::string target;
  // How long a press holds the object down; a tap lets go in the next frame.
  double held = 0;
  int line = 0;
};

struct Script {
  std::string file;
  std::vector<ScriptAction> actions;  // by time, ties in file order
  std::vector<std::string> errors;    // "file:line: ..." for lines that are not actions
};

// A script longer than this is refused (a day of play at a click a second is a few hundred KiB).
inline constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;

Script parse_script(std::string_view file, std::string_view text);

}  // namespace app
