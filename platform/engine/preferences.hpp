#pragma once
// The preference store: string values by key, kept in memory and persisted as one JSON text (an
// object of key to string) through its storage: a data folder's file (PreferenceFile) or a
// browser's. A storage that waits for a disk is written on a worker thread: the newest value
// always wins, and flush() waits until the disk holds the newest values; those writes come at
// most one a kWriteSpacing unless flush() asks, values set meanwhile going out together. At
// start-up a newest copy that cannot be read is kept aside (never overwritten) and the last
// good copy is used; of one that can, a member that cannot is left out with a warning, and the
// last good copy stays at hand (earlier) for what the newest lacks. A value longer than a copy
// may hold (kMaxPreferenceValueBytes) is refused with an error line.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/preference_file.hpp"
#include "platform/engine/preference_storage.hpp"
#include "platform/engine/preference_text.hpp"

namespace platform::engine {

class Log;

// The preference file of a data folder.
std::filesystem::path preference_file_of(const std::filesystem::path& data_dir);

// The values of a preference file as they are on disk, read without changing anything: the
// file, else its backup (a save caught between its two renames leaves only the backup), and the
// backup beside a file that was read.
struct PreferenceSnapshot {
  PreferenceValues values;
  std::filesystem::path source;  // the file read; empty when neither could be read
  PreferenceValues earlier;      // the backup's, when the file was read and so was it
  std::filesystem::path earlier_source;
  std::vector<std::string> problems;  // one line for each file there that could not be read
};
PreferenceSnapshot read_preference_snapshot(const std::filesystem::path& file);

class PreferenceStore {
 public:
  static constexpr std::chrono::milliseconds kWriteSpacing{1000};

  // An empty path keeps the values in memory only.
  PreferenceStore(std::filesystem::path file, Log& log);
  PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool has(std::string_view key) const;
  // "<prefix><n>" with n one more than the highest such key held (0 when none): a key never
  // used while the later ones remain, for values kept for good.
  std::string unused_key(std::string_view prefix) const;
  // The keys "<prefix><n>", lowest n first.
  std::vector<std::string> numbered_keys(std::string_view prefix) const;
  // Sets `value` under unused_key(prefix) and removes all but the latest `kept` such keys;
  // returns the key.
  std::string add_numbered(std::string_view prefix, std::string_view value, std::size_t kept);
  std::optional<std::string> get(std::string_view key) const;
  // Every value held: what a device keeps between two runs of the game.
  PreferenceValues values() const;
  // A value of the copy before the newest, as it was at start-up (when the newest could be read
  // too), and what the log calls that copy.
  std::optional<std::string> earlier(std::string_view key) const;
  std::string earlier_name() const;
  // Written over the value held, in its buffer: a value of the same size or smaller allocates
  // nothing.
  void set(std::string_view key, std::string_view value);
  void remove(std::string_view key);

  // Blocks until every value set so far is on disk (or the write failed and was reported);
  // a storage that does not wait has every value already.
  void flush();

  // The preference file; empty for the memory and for a browser's storage.
  const std::filesystem::path& file() const { return file_; }
  // Copies that could not be read at start-up were moved here (never overwritten).
  const std::vector<std::filesystem::path>& set_aside() const { return set_aside_; }

 private:
  void load();
  void keep_aside(PreferenceStorage::Copy copy, const std::string& why);
  // The values as the storage's text: one JSON object of strings.
  std::string text() const;
  // Hands the newest values to a storage that does not wait, on the caller's thread.
  void write_now();
  void writer_loop();
  // Reported once until a write succeeds again, and that once too.
  void note_write(bool ok, const std::string& error);
  void report_write_errors();

  std::filesystem::path file_;
  std::unique_ptr<PreferenceStorage> storage_;
  Log& log_;
  std::vector<std::filesystem::path> set_aside_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  PreferenceValues values_;
  PreferenceValues earlier_;
  std::uint64_t version_ = 0;
  std::uint64_t written_version_ = 0;
  bool stopping_ = false;
  bool failing_ = false;
  int flushing_ = 0;  // callers waiting in flush()
  std::chrono::steady_clock::time_point last_write_;
  std::string pending_error_;
  bool pending_recovery_ = false;
  std::thread writer_;
};

}  // namespace platform::engine
