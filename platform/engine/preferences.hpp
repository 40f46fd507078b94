#pragma once
// The preference store: string values by key, kept in memory and persisted to one JSON file
// (an object of key to string). Writes happen on a worker thread: the newest value always wins,
// a write never leaves a torn file (new file, flush, rename; the previous file is kept as
// "<file>.bak"), and flush() waits until the disk holds the newest values.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform::engine {

class Log;

// The preference file of a data folder.
std::filesystem::path preference_file_of(const std::filesystem::path& data_dir);

class PreferenceStore {
 public:
  // An empty path keeps the values in memory only.
  PreferenceStore(std::filesystem::path file, Log& log);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool has(std::string_view key) const;
  // The first key "<prefix><n>" (n = 0, 1, ...) that holds nothing, for values kept for good.
  std::string unused_key(std::string_view prefix) const;
  std::optional<std::string> get(std::string_view key) const;
  void set(std::string_view key, std::string value);
  void remove(std::string_view key);

  // Blocks until every value set so far is on disk (or the write failed and was reported).
  void flush();

  const std::filesystem::path& file() const { return file_; }
  // Files that could not be read at start-up were moved here (never overwritten).
  const std::optional<std::filesystem::path>& set_aside() const { return set_aside_; }

 private:
  void load();
  bool read_file(const std::filesystem::path& path,
                 std::map<std::string, std::string, std::less<>>& out, std::string& error) const;
  void writer_loop();
  bool write_snapshot(const std::string& text, std::string& error);
  void report_write_errors();

  std::filesystem::path file_;
  Log& log_;
  std::optional<std::filesystem::path> set_aside_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::map<std::string, std::string, std::less<>> values_;
  std::uint64_t version_ = 0;
  std::uint64_t written_version_ = 0;
  bool stopping_ = false;
  std::string pending_error_;
  bool pending_recovery_ = false;
  std::thread writer_;
};

}  // namespace platform::engine
