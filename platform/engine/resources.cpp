/*
 * Turns a resource path into a real file under root_ and reads it whole. load_text() adds a log
 * line to try_load_text(), which relies on resolve() for the checks on the path.
 */
#include "platform/engine/resources.hpp"

#include "platform/engine/files.hpp"
#include "platform/engine/log.hpp"

namespace platform::engine {

namespace fs = std::filesystem;

ResourceStore::ResourceStore(fs::path root, Log& log) : log_(log) {
  std::error_code ec;
  fs::path absolute = fs::absolute(root.empty() ? fs::path(".") : root, ec);
  // Links in the root are resolved because inside() compares it with canonical paths.
  root_ = ec ? root : fs::weakly_canonical(absolute, ec);
  if (ec) root_ = absolute;
}

static bool inside(const fs::path& root, const fs::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  // Whole parts are compared, so "/data/assets2" is not inside "/data/assets".
  for (; r != root.end(); ++r, ++c)
    if (c == candidate.end() || *r != *c) return false;
  return true;
}

std::optional<fs::path> ResourceStore::resolve(std::string_view path, std::string* error) const {
  auto fail = [&](std::string why) -> std::optional<fs::path> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Built from char8_t, so the path is read as UTF-8 whatever the platform's narrow encoding.
  fs::path relative{std::u8string(path.begin(), path.end())};
  if (path.empty()) return fail("empty resource path");
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
    return fail("resource path \"" + std::string(path) + "\" is absolute");
  for (const auto& part : relative)
    if (part == "..")
      return fail("resource path \"" + std::string(path) + "\" leaves the assets folder");

  static const char* const extensions[] = {"", ".txt", ".json", ".xml"};
  for (const char* ext : extensions) {
    fs::path candidate = root_ / relative;
    // Appended, not replaced: "level.1" is tried as "level.1", then "level.1.txt".
    candidate += ext;
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) continue;
    fs::path real = fs::canonical(candidate, ec);
    if (ec) continue;
    // Tested on the canonical path, since a link under the root can point elsewhere even when the
    // path has no "..".
    if (!inside(root_, real))
      return fail("resource path \"" + std::string(path) + "\" leads out of the assets folder");
    return real;
  }
  return fail("no resource \"" + std::string(path) + "\" in " + root_.string());
}

std::optional<std::string> ResourceStore::try_load_text(std::string_view path,
                                                        std::string* error) const {
  auto file = resolve(path, error);
  if (!file) return std::nullopt;
  auto read = read_whole_file(*file, kMaxTextBytes);
  if (!read.text && error) *error = "cannot read " + read.error;
  return std::move(read.text);
}

std::optional<std::string> ResourceStore::load_text(std::string_view path) const {
  std::string error;
  auto text = try_load_text(path, &error);
  if (!text) log_.error("{}", error);
  return text;
}

}  // namespace platform::engine
