#pragma once
// The registry of text tables: loads every registered table in three passes (reset, load,
// check) and gathers the row errors of the load into one text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config_parser_base.hpp"

namespace Common {

class ConfigParserManager {
 public:
  // Registers a table over its text; an absent text (the asset could not be read) loads no row.
  static void Push(std::unique_ptr<ConfigParserBase> baseFile, std::optional<std::string> sr,
                   std::string szFileName);
  static void LoadAllFiles();
  static void reset();

  static inline std::string ErrorStr;
  static inline std::vector<std::unique_ptr<ConfigParserBase>> Files;
};

}  // namespace Common
