#include "platform/engine/preferences.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/engine/files.hpp"
#include "platform/engine/log.hpp"
#include "platform/json/limits.hpp"

namespace platform::engine {

namespace fs = std::filesystem;

namespace {

fs::path backup_of(const fs::path& file) {
  fs::path backup = file;
  backup += ".bak";
  return backup;
}

// The values of one file; nullopt with the reason, or with `missing` set when nothing is there.
std::optional<PreferenceValues> read_values(const fs::path& path, bool& missing, std::string& why) {
  // Not followed: a link here is none of the game's files, and the next save would replace it.
  auto read = read_whole_file(path, PreferenceStore::kMaxFileBytes, Links::refuse);
  missing = read.missing;
  if (!read.text) {
    why = read.error;
    return std::nullopt;
  }
  // Values hold whole records; nothing in the file nests.
  const json::Limits limits{.depth = 4, .string_bytes = PreferenceStore::kMaxFileBytes};
  if (auto beyond = json::check_limits(*read.text, limits)) {
    why = *beyond;
    return std::nullopt;
  }
  const auto parsed = nlohmann::json::parse(*read.text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    why = "not a JSON object of strings";
    return std::nullopt;
  }
  PreferenceValues values;
  for (const auto& [key, value] : parsed.items()) {
    if (!value.is_string()) {
      why = "the value of a key is not a string";
      return std::nullopt;
    }
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

// The n of "<prefix><n>", when the key is one.
std::optional<unsigned long> number_of(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix) || key.size() == prefix.size()) return std::nullopt;
  const auto digits = key.substr(prefix.size());
  unsigned long n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

fs::path preference_file_of(const fs::path& data_dir) {
  return data_dir / "prefs.json";
}

PreferenceSnapshot read_preference_snapshot(const fs::path& file) {
  PreferenceSnapshot snapshot;
  for (const fs::path& path : {file, backup_of(file)}) {
    bool missing = false;
    std::string why;
    if (auto values = read_values(path, missing, why)) {
      snapshot.values = std::move(*values);
      snapshot.source = path;
      return snapshot;
    }
    if (!missing) snapshot.problems.push_back(path.string() + " cannot be read (" + why + ")");
  }
  return snapshot;
}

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

// Kept for inspection under a name of its own; otherwise the next save would replace it.
void PreferenceStore::keep_aside(const fs::path& path, std::string_view what,
                                 const std::string& why) {
  std::string error;
  const auto aside = move_aside(path, ".unreadable-", error);
  if (aside) set_aside_.push_back(*aside);
  log_.error("{} {} is unreadable ({}); {}", what, path.string(), why,
             aside ? "kept as " + aside->string() : error);
}

void PreferenceStore::load() {
  bool missing = false;
  std::string why;
  if (auto values = read_values(file_, missing, why)) {
    values_ = std::move(*values);
    return;
  }
  if (!missing) keep_aside(file_, "preference file", why);
  const fs::path backup = backup_of(file_);
  if (auto values = read_values(backup, missing, why)) {
    values_ = std::move(*values);
    log_.warning("preferences restored from {}", backup.string());
    ++version_;  // write them back to the main file
    return;
  }
  if (!missing) keep_aside(backup, "preference backup", why);
}

bool PreferenceStore::has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::vector<std::string> PreferenceStore::numbered_keys(std::string_view prefix) const {
  std::vector<std::pair<unsigned long, std::string>> found;
  {
    std::lock_guard lock(mutex_);
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.starts_with(prefix); ++it)
      if (const auto n = number_of(it->first, prefix)) found.emplace_back(*n, it->first);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> keys;
  for (auto& [n, key] : found) keys.push_back(std::move(key));
  return keys;
}

std::string PreferenceStore::unused_key(std::string_view prefix) const {
  unsigned long next = 0;
  {
    std::lock_guard lock(mutex_);
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.starts_with(prefix); ++it)
      if (const auto n = number_of(it->first, prefix)) next = std::max(next, *n + 1);
  }
  return std::string(prefix) + std::to_string(next);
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
    ++flushing_;
    wake_.notify_all();
    written_.wait(lock, [this] { return written_version_ >= version_; });
    --flushing_;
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

bool PreferenceStore::write_snapshot(const std::string& text, std::string& error) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // Something other than a file of ours in the file's place is neither replaced nor kept as
  // the backup: the values stay in memory until it is gone.
  for (const fs::path& path : {file_, backup_of(file_)}) {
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
  if (::rename(file_.c_str(), backup_of(file_).c_str()) != 0 && errno != ENOENT) {
    error = "cannot keep the backup " + backup_of(file_).string() + ": " + last_error();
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

void PreferenceStore::writer_loop() {
  std::unique_lock lock(mutex_);
  bool failing = false;
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || written_version_ < version_; });
    if (written_version_ >= version_ && stopping_) return;
    // Values set in quick succession go to disk together: the next write waits out the spacing
    // after the last, unless someone waits for the disk. Each write holds the newest values.
    wake_.wait_until(lock, last_write_ + kWriteSpacing,
                     [this] { return stopping_ || flushing_ > 0; });
    std::uint64_t version = version_;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) json[key] = value;
    lock.unlock();
    std::string error;
    // Text that is not UTF-8 is replaced rather than thrown on this thread.
    bool ok =
        write_snapshot(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), error);
    lock.lock();
    // Reported once until a write succeeds again, and that once too.
    if (!ok && !failing) pending_error_ = error;
    if (ok && failing) pending_recovery_ = true;
    failing = !ok;
    last_write_ = std::chrono::steady_clock::now();
    written_version_ = version;
    written_.notify_all();
  }
}

}  // namespace platform::engine
