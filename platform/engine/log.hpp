#pragma once
// The engine log: info, warning and error lines with their level and time, written to stderr,
// to a file and to an in-memory capture that tests read. Formatting is paid only for lines
// that some sink will keep.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

enum class LogLevel { info = 0, warning = 1, error = 2, off = 3 };

std::string_view to_string(LogLevel level);
// "info", "warning", "error", "off"; nullopt for anything else.
std::optional<LogLevel> parse_log_level(std::string_view text);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  template <class... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(LogLevel::info))
      write(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void warning(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(LogLevel::warning))
      write(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void error(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(LogLevel::error))
      write(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
  }

  // An error line that the console shows only among information lines: a line the log must
  // keep as an error that tells the player of nothing to act on.
  template <class... Args>
  void quiet_error(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(LogLevel::error))
      write(LogLevel::error, fmt::format(format, std::forward<Args>(args)...), LogLevel::info);
  }

  bool enabled(LogLevel level) const { return level >= lowest_kept_; }
  void write(LogLevel level, std::string_view text) { write(level, text, level); }
  // The file and the capture keep the line at its level; the console takes it as console_level.
  void write(LogLevel level, std::string_view text, LogLevel console_level);

  void set_stderr_level(LogLevel level);
  // Appends to the file; rotates it to "<file>.1" once it passes max_bytes. False when the
  // file cannot be opened (the reason is written to stderr).
  bool open_file(const std::filesystem::path& path, LogLevel level,
                 std::uintmax_t max_bytes = 16u << 20);
  void close_file();

  // The capture keeps every line at or above its level; tests read and clear it.
  void set_capture(LogLevel level);
  const std::vector<LogLine>& captured() const { return captured_; }
  void clear_capture() { captured_.clear(); }
  // True when a captured line contains the text.
  bool captured_contains(std::string_view text) const;
  std::size_t captured_count(std::string_view text) const;

  // Time shown at the head of each line; the engine sets it to its UTC clock.
  void set_time_source(std::function<std::string()> source) { time_source_ = std::move(source); }

 private:
  void update_lowest();
  void rotate_file();

  LogLevel stderr_level_ = LogLevel::warning;
  LogLevel file_level_ = LogLevel::off;
  LogLevel capture_level_ = LogLevel::off;
  LogLevel lowest_kept_ = LogLevel::warning;
  std::FILE* file_ = nullptr;
  std::filesystem::path file_path_;
  std::uintmax_t file_bytes_ = 0;
  std::uintmax_t file_max_bytes_ = 0;
  std::vector<LogLine> captured_;
  std::function<std::string()> time_source_;
};

}  // namespace platform::engine
