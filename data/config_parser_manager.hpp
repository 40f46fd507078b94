#pragma once
// The registry of text tables: loads every registered table in three passes (reset, load,
// check) and gathers the row errors of the load into one text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config_parser_base.hpp"
#include "platform/engine/game_state.hpp"

namespace Common {

class ConfigParserManager {
 public:
  // Registers a table over its text; an absent text (the asset could not be read) loads no row.
  static void Push(std::unique_ptr<ConfigParserBase> baseFile, std::optional<std::string> sr,
                   std::string szFileName);
  static void LoadAllFiles();
  static void reset();

  // What one running game keeps of these (platform/engine/game_state.hpp).
  struct PerGame {
    std::string ErrorStr;
    std::vector<std::unique_ptr<ConfigParserBase>> Files;
  };
  static std::string& ErrorStr() { return platform::engine::per_game<PerGame>().ErrorStr; }
  static std::vector<std::unique_ptr<ConfigParserBase>>& Files() {
    return platform::engine::per_game<PerGame>().Files;
  }
};

}  // namespace Common
