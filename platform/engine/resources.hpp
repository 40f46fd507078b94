#pragma once
// The resource store: text assets by path, rooted at the assets folder. A path resolves inside
// the root only; "..", absolute paths and links that lead out of the root are refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {

class Log;

class ResourceStore {
 public:
  // A text asset larger than this is refused (the game's largest is under 100 KiB).
  static constexpr std::uintmax_t kMaxTextBytes = 8u << 20;

  ResourceStore(std::filesystem::path root, Log& log);

  const std::filesystem::path& root() const { return root_; }

  // The file a resource path names. The path may omit its extension (".txt", ".json", ".xml"
  // are tried in that order). On failure the reason goes to *error (when given).
  std::optional<std::filesystem::path> resolve(std::string_view path,
                                               std::string* error = nullptr) const;

  // The whole text of a resource; a refused or missing path logs one error and gives nullopt.
  std::optional<std::string> load_text(std::string_view path) const;
  // The same without the log line, for callers that report the problem themselves.
  std::optional<std::string> try_load_text(std::string_view path, std::string* error) const;

 private:
  std::filesystem::path root_;
  Log& log_;
};

}  // namespace platform::engine
