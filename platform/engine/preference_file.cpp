#include "platform/engine/preference_file.hpp"

#include <cerrno>
#include <cstdio>

#include "platform/engine/files.hpp"

namespace platform::engine {

namespace fs = std::filesystem;

fs::path PreferenceFile::path(Copy copy) const {
  if (copy == Copy::newest) return file_;
  fs::path backup = file_;
  backup += ".bak";
  return backup;
}

PreferenceStorage::Read PreferenceFile::read(Copy copy) const {
  // Not followed: a link here is none of the game's files, and the next save would replace it.
  auto file = read_whole_file(path(copy), kMaxFileBytes, Links::refuse);
  return {std::move(file.text), file.missing, std::move(file.error)};
}

std::optional<std::string> PreferenceFile::keep_aside(Copy copy, std::string& error) {
  const auto aside = move_aside(path(copy), ".unreadable-", error);
  if (!aside) return std::nullopt;
  return aside->string();
}

bool PreferenceFile::write(const std::string& text, std::string& error) {
  const fs::path backup = path(Copy::last_good);
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // Something other than a file of ours in the file's place is neither replaced nor kept as
  // the backup: the values stay in memory until it is gone.
  for (const fs::path& path : {file_, backup}) {
    if (const std::string kind = unusual_file_kind(path); !kind.empty()) {
      error = path.string() + " is " + kind + ", not a file this game made";
      return false;
    }
  }
  fs::path temp = file_;
  temp += ".tmp";
  StagedFile staged;
  if (!staged.create(temp, error) || !staged.write(text, error)) return false;
  // The previous file becomes the backup; a crash between the two renames leaves the backup.
  if (::rename(file_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
    error = "cannot keep the backup " + backup.string() + ": " + last_error();
    return false;
  }
  return staged.put_in_place(file_, error);
}

}  // namespace platform::engine
