#include "platform/engine/preference_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
  const int fd = create_new_file(temp, error);
  if (fd < 0) return false;
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  if (!ok) error = last_error();
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = last_error();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The previous file becomes the backup; a crash between the two renames leaves the backup.
  if (::rename(file_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
    error = "cannot keep the backup " + backup.string() + ": " + last_error();
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    error = last_error();
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(file_.has_parent_path() ? file_.parent_path() : fs::path("."));
  return true;
}

}  // namespace platform::engine
