/*
 * Sends each line to up to three sinks, stderr, a file and a capture in memory, each with its own
 * level. The lowest of those levels is cached so that a line no sink wants is dropped before it is
 * formatted; every change of a level or of the open file must therefore end in update_lowest.
 * Writing to the file also counts its bytes, and reaching the limit renames the file and opens a
 * fresh one.
 */
#include "platform/engine/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/engine/files.hpp"

namespace platform::engine {

std::string_view to_string(LogLevel level) {
  switch (level) {
    case LogLevel::info:
      return "info";
    case LogLevel::warning:
      return "warning";
    case LogLevel::error:
      return "error";
    case LogLevel::off:
      return "off";
  }
  return "?";
}

std::optional<LogLevel> parse_log_level(std::string_view text) {
  // Compares against to_string, so both directions share one set of names; the match is exact,
  // including case.
  for (LogLevel level : {LogLevel::info, LogLevel::warning, LogLevel::error, LogLevel::off})
    if (text == to_string(level)) return level;
  return std::nullopt;
}

Log::Log() = default;
Log::~Log() {
  close_file();
}

void Log::update_lowest() {
  // The file's level counts only while a file is open. With stderr at warning (1), the file at
  // info (0) and the capture off (3), the lowest is 0; once the file closes it is 1 and info lines
  // are no longer formatted.
  lowest_kept_ = std::min({stderr_level_, file_ ? file_level_ : LogLevel::off, capture_level_});
}

void Log::set_stderr_level(LogLevel level) {
  stderr_level_ = level;
  update_lowest();
}

void Log::set_capture(LogLevel level) {
  capture_level_ = level;
  update_lowest();
}

bool Log::open_file(const std::filesystem::path& path, LogLevel level, std::uintmax_t max_bytes) {
  close_file();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const OwnFile own = open_own_file(path, O_WRONLY | O_APPEND | O_CREAT);
  const int fd = own.fd;
  file_ = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
  if (!file_) {
    if (fd >= 0) ::close(fd);
    const std::string why = own.error.empty() ? path.string() + ": " + last_error() : own.error;
    std::fprintf(stderr, "error: cannot open the log file: %s\n", why.c_str());
    update_lowest();
    return false;
  }
  file_path_ = path;
  file_level_ = level;
  file_max_bytes_ = max_bytes;
  struct stat st;
  // The file is appended to, so what earlier runs left in it counts towards the limit.
  file_bytes_ = ::fstat(fd, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
  update_lowest();
  return true;
}

void Log::close_file() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  update_lowest();
}

// Only the file this log opened is rotated, and only over a regular file or a free name; when
// the path holds something else now, the log reopens it as at the start, which refuses what is
// not a regular file.
void Log::rotate_file() {
  struct stat ours, there, old_there;
  // Device and inode together identify a file, so this tells whether the path still leads to the
  // one that is open.
  const bool still_ours = ::fstat(::fileno(file_), &ours) == 0 &&
                          ::lstat(file_path_.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
                          there.st_dev == ours.st_dev && there.st_ino == ours.st_ino;
  std::fclose(file_);
  file_ = nullptr;
  auto old = file_path_;
  old += ".1";
  const bool old_free = ::lstat(old.c_str(), &old_there) != 0 || S_ISREG(old_there.st_mode);
  if (still_ours && !old_free) {
    std::fprintf(stderr,
                 "error: log file %s not rotated: %s is not a regular file; the log file stops\n",
                 file_path_.c_str(), old.c_str());
    update_lowest();
    return;
  }
  if (still_ours && ::rename(file_path_.c_str(), old.c_str()) != 0) {
    std::fprintf(stderr, "error: log file %s not rotated: %s; the log file stops\n",
                 file_path_.c_str(), last_error().c_str());
    update_lowest();
    return;
  }
  const auto path = file_path_;
  open_file(path, file_level_, file_max_bytes_);
}

void Log::write(LogLevel level, std::string_view text, LogLevel console_level) {
  if (level >= capture_level_) captured_.push_back({level, std::string(text)});
  // Only the console goes by console_level. A quiet_error arrives as error with console level
  // info: stderr at warning skips it, while a file at error keeps it.
  bool to_stderr = console_level >= stderr_level_;
  bool to_file = file_ && level >= file_level_;
  if (!to_stderr && !to_file) return;
  std::string stamp = time_source_ ? time_source_() : std::string();
  std::string line = fmt::format("{} {} {}\n", stamp, to_string(level), text);
  if (to_stderr) std::fwrite(line.data(), 1, line.size(), stderr);
  if (to_file) {
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushed after each line, so that a crash of the process does not lose lines still in the
    // buffer.
    std::fflush(file_);
    file_bytes_ += line.size();
    // A limit of 0 turns rotation off. The test follows the write, so a line is never split: with
    // a limit of 1000, a 40-byte line at 990 brings the file to 1030 and then it is rotated.
    if (file_max_bytes_ && file_bytes_ >= file_max_bytes_) rotate_file();
  }
}

bool Log::captured_contains(std::string_view text) const {
  return captured_count(text) > 0;
}

std::size_t Log::captured_count(std::string_view text) const {
  std::size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const auto& line : captured_)
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace platform::engine
