#pragma once
// Whole files that the commands read and write: scripts, save files, reports and charts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Empty when the file cannot be read.
std::optional<std::string> read_text_file(const std::filesystem::path& path);
// Written beside the target and renamed over it, so that no half-written file is left. False
// with `error` set to one line naming the file.
bool write_text_file(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace app
