/*
 * Works out folders from the environment and the binary's own path. Nothing is created here: the
 * functions return paths, and only find_assets looks at the disk to see whether a folder is there.
 */
#include "app/locations.hpp"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

// $<variable>/cocoa-factory, else ~/<fallback>/cocoa-factory; the working folder as a last
// resort, for a process with no home.
fs::path xdg_folder(const char* variable, const fs::path& fallback) {
  // A relative value counts as unset, so XDG_DATA_HOME=data falls through to HOME.
  if (const char* xdg = std::getenv(variable); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "cocoa-factory";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / fallback / "cocoa-factory";
  return fs::current_path() / "cocoa-factory-data";
}

}  // namespace

fs::path executable_path() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

std::vector<fs::path> asset_candidates(const fs::path& executable) {
  if (executable.empty()) return {};
  const fs::path folder = executable.parent_path();
  // Normalised as text only: /usr/bin with ../share/cocoa-factory gives /usr/share/cocoa-factory.
  return {folder / "assets", (folder / COCOA_INSTALLED_ASSETS).lexically_normal()};
}

std::optional<fs::path> find_assets(const fs::path& executable) {
  for (const auto& candidate : asset_candidates(executable)) {
    std::error_code ec;
    // With the error code, a candidate that cannot be examined is passed over instead of throwing.
    if (fs::is_directory(candidate / "Data", ec)) return candidate;
  }
  return std::nullopt;
}

fs::path default_data_dir() {
  return xdg_folder("XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path default_state_dir() {
  return xdg_folder("XDG_STATE_HOME", fs::path(".local") / "state");
}

}  // namespace app
