/*
 * Owns the registered tables and runs their load in whole passes, so each table is reset before
 * the first row is read.
 */
#include "data/config_parser_manager.hpp"

namespace Common {

void ConfigParserManager::Push(std::unique_ptr<ConfigParserBase> baseFile,
                               std::optional<std::string> sr, std::string szFileName) {
  baseFile->szFileName = std::move(szFileName);
  if (sr) baseFile->Reader.emplace(std::move(*sr));
  Files().push_back(std::move(baseFile));
}

void ConfigParserManager::LoadAllFiles() {
  // Text added before this call is lost, so ConfigParser::LoadAll inserts its unreadable files
  // afterwards.
  ErrorStr().clear();
  for (auto& file : Files()) file->OnReset();
  for (auto& file : Files()) file->OnLoad();
  for (auto& file : Files()) file->OnCheck();
}

void ConfigParserManager::reset() {
  ErrorStr().clear();
  Files().clear();
}

}  // namespace Common
