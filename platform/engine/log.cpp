#include "platform/engine/log.hpp"

#include <system_error>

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
  for (LogLevel level : {LogLevel::info, LogLevel::warning, LogLevel::error, LogLevel::off})
    if (text == to_string(level)) return level;
  return std::nullopt;
}

Log::Log() = default;
Log::~Log() {
  close_file();
}

void Log::update_lowest() {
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
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) {
    std::fprintf(stderr, "error: cannot open log file %s\n", path.c_str());
    update_lowest();
    return false;
  }
  file_path_ = path;
  file_level_ = level;
  file_max_bytes_ = max_bytes;
  file_bytes_ = std::filesystem::file_size(path, ec);
  if (ec) file_bytes_ = 0;
  update_lowest();
  return true;
}

void Log::close_file() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  update_lowest();
}

void Log::rotate_file() {
  std::fclose(file_);
  std::error_code ec;
  auto old = file_path_;
  old += ".1";
  std::filesystem::rename(file_path_, old, ec);
  file_ = std::fopen(file_path_.c_str(), "wb");
  file_bytes_ = 0;
  if (!file_) update_lowest();
}

void Log::write(LogLevel level, std::string_view text) {
  if (level >= capture_level_) captured_.push_back({level, std::string(text)});
  bool to_stderr = level >= stderr_level_;
  bool to_file = file_ && level >= file_level_;
  if (!to_stderr && !to_file) return;
  std::string stamp = time_source_ ? time_source_() : std::string();
  std::string line = fmt::format("{} {} {}\n", stamp, to_string(level), text);
  if (to_stderr) std::fwrite(line.data(), 1, line.size(), stderr);
  if (to_file) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
    file_bytes_ += line.size();
    if (file_max_bytes_ && file_bytes_ >= file_max_bytes_) rotate_file();
  }
}

bool Log::captured_contains(std::string_view text) const {
  return captured_count(text) > 0;
}

std::size_t Log::captured_count(std::string_view text) const {
  std::size_t n = 0;
  for (const auto& line : captured_)
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace platform::engine
