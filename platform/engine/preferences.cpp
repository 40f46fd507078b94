#include "platform/engine/preferences.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log.hpp"

namespace platform::engine {

namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
  if (file_.empty()) return;
  load();
  writer_ = std::thread([this] { writer_loop(); });
}

PreferenceStore::~PreferenceStore() {
  if (!writer_.joinable()) return;
  flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

bool PreferenceStore::read_file(const fs::path& path,
                                std::map<std::string, std::string, std::less<>>& out,
                                std::string& error) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "not a JSON object of strings";
    return false;
  }
  std::map<std::string, std::string, std::less<>> values;
  for (auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      error = "value of \"" + key + "\" is not a string";
      return false;
    }
    values.emplace(key, value.get<std::string>());
  }
  out = std::move(values);
  return true;
}

void PreferenceStore::load() {
  std::error_code ec;
  fs::path backup = file_;
  backup += ".bak";
  bool main_exists = fs::exists(file_, ec);
  std::string error;
  if (main_exists && read_file(file_, values_, error)) return;
  if (main_exists) {
    // Keep the unreadable file for inspection; pick a name that is not taken.
    for (int n = 1;; ++n) {
      fs::path aside = file_;
      aside += ".unreadable-" + std::to_string(n);
      if (fs::exists(aside, ec)) continue;
      fs::rename(file_, aside, ec);
      if (!ec) set_aside_ = aside;
      break;
    }
    log_.error("preference file {} is unreadable ({}); kept as {}", file_.string(), error,
               set_aside_ ? set_aside_->string() : std::string("(could not move it)"));
  }
  if (fs::exists(backup, ec)) {
    std::string backup_error;
    if (read_file(backup, values_, backup_error)) {
      log_.warning("preferences restored from {}", backup.string());
      ++version_;  // write them back to the main file
      return;
    }
    log_.error("preference backup {} is unreadable too ({})", backup.string(), backup_error);
  }
}

bool PreferenceStore::has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::filesystem::path preference_file_of(const std::filesystem::path& data_dir) {
  return data_dir / "prefs.json";
}

std::string PreferenceStore::unused_key(std::string_view prefix) const {
  for (int n = 0;; ++n) {
    std::string key = std::string(prefix) + std::to_string(n);
    if (!has(key)) return key;
  }
}

std::optional<std::string> PreferenceStore::get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PreferenceStore::set(std::string_view key, std::string value) {
  {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
      values_.emplace(std::string(key), std::move(value));
    else
      it->second = std::move(value);
    ++version_;
  }
  wake_.notify_one();
  report_write_errors();
}

void PreferenceStore::remove(std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    ++version_;
  }
  wake_.notify_one();
}

void PreferenceStore::flush() {
  if (writer_.joinable()) {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return written_version_ >= version_; });
  }
  report_write_errors();
}

void PreferenceStore::report_write_errors() {
  std::string error;
  bool recovered = false;
  {
    std::lock_guard lock(mutex_);
    error.swap(pending_error_);
    std::swap(recovered, pending_recovery_);
  }
  if (!error.empty())
    log_.error("cannot save preferences to {}: {}; the values stay in memory", file_.string(),
               error);
  if (recovered) log_.warning("preferences are saved to {} again", file_.string());
}

static bool write_all(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PreferenceStore::write_snapshot(const std::string& text, std::string& error) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  fs::path temp = file_;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  if (!ok) error = std::strerror(errno);
  ::close(fd);
  if (!ok) {
    fs::remove(temp, ec);
    return false;
  }
  // The previous file becomes the backup; a crash between the two renames leaves the backup.
  fs::path backup = file_;
  backup += ".bak";
  if (fs::exists(file_, ec)) fs::rename(file_, backup, ec);
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  int dir =
      ::open(file_.has_parent_path() ? file_.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void PreferenceStore::writer_loop() {
  std::unique_lock lock(mutex_);
  bool failing = false;
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || written_version_ < version_; });
    if (written_version_ >= version_ && stopping_) return;
    std::uint64_t version = version_;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) json[key] = value;
    lock.unlock();
    std::string error;
    bool ok = write_snapshot(json.dump(), error);
    lock.lock();
    // Reported once until a write succeeds again, and that once too.
    if (!ok && !failing) pending_error_ = error;
    if (ok && failing) pending_recovery_ = true;
    failing = !ok;
    written_version_ = version;
    written_.notify_all();
  }
}

}  // namespace platform::engine
