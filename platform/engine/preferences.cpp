/*
 * Keeps string values in a map and saves the whole map through a storage after each change. The
 * constructor loads a copy before any thread starts. From then on set() and remove() change the
 * map under mutex_ and raise version_, and a save records in written_version_ the version it
 * covered; the gap between the two is what remains to be saved. A storage that waits is written by
 * writer_loop() on its own thread, another by write_now() on the caller's. Failures are noted
 * under the lock and logged later by report_write_errors(), outside it.
 */
#include "platform/engine/preferences.hpp"

#include <algorithm>
#include <charconv>

#include "platform/engine/log.hpp"

namespace platform::engine {

namespace fs = std::filesystem;

namespace {

using Copy = PreferenceStorage::Copy;

// The values of one copy; nullopt with the reason, or with `missing` set when nothing is there.
// Members that cannot be read are left out and listed in `dropped`.
std::optional<PreferenceValues> read_values(
    const PreferenceStorage& storage, Copy copy, bool& missing, std::string& why,
    std::vector<std::pair<std::string, std::string>>* dropped = nullptr) {
  auto read = storage.read(copy);
  missing = read.missing;
  if (!read.text) {
    why = read.error;
    return std::nullopt;
  }
  // An unreadable text leaves `values` empty and the reason in `error`, so the caller gets nullopt
  // with `missing` false, which tells damage from absence.
  auto text = read_preference_text(*read.text);
  why = std::move(text.error);
  if (dropped) *dropped = std::move(text.dropped);
  return std::move(text.values);
}

// The n of "<prefix><n>", when the key is one.
std::optional<unsigned long> number_of(std::string_view key, std::string_view prefix) {
  // A bare prefix has no number, so it is not one of the numbered keys.
  if (!key.starts_with(prefix) || key.size() == prefix.size()) return std::nullopt;
  const auto digits = key.substr(prefix.size());
  unsigned long n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The digits must reach the key's end and fit an unsigned long: with the prefix "run", "run12"
  // gives 12, while "run12b" and "run-1" give nothing.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

fs::path preference_file_of(const fs::path& data_dir) {
  return data_dir / "prefs.json";
}

PreferenceSnapshot read_preference_snapshot(const fs::path& file) {
  PreferenceSnapshot snapshot;
  const PreferenceFile storage(file);
  for (const Copy copy : {Copy::newest, Copy::last_good}) {
    bool missing = false;
    std::string why;
    auto values = read_values(storage, copy, missing, why);
    if (!values) {
      if (!missing)
        snapshot.problems.push_back(storage.name(copy) + " cannot be read (" + why + ")");
      continue;
    }
    // The first copy that reads fills `values`, whichever it is: with the newest torn and the
    // backup sound, the backup lands here and `earlier` stays empty.
    if (snapshot.source.empty()) {
      snapshot.values = std::move(*values);
      snapshot.source = storage.path(copy);
    } else {
      snapshot.earlier = std::move(*values);
      snapshot.earlier_source = storage.path(copy);
    }
  }
  return snapshot;
}

PreferenceStore::PreferenceStore(fs::path file, Log& log)
    : PreferenceStore(file.empty() ? nullptr : std::make_unique<PreferenceFile>(file), log) {
  file_ = std::move(file);
}

// load() runs before the writer thread exists, so it may touch the values without the lock. A
// restored backup leaves version_ at 1: the writer thread sees that by itself, while a storage
// that does not wait needs the write here.
PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log)
    : storage_(std::move(storage)), log_(log) {
  if (!storage_) return;
  load();
  if (storage_->waits())
    writer_ = std::thread([this] { writer_loop(); });
  else if (version_ > 0)
    write_now();
}

PreferenceStore::~PreferenceStore() {
  if (!writer_.joinable()) return;
  // Everything set so far goes out before stopping_ is raised; the thread must be joined before
  // the members it uses are destroyed.
  flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

// Kept for inspection under a name of its own; otherwise the next save would replace it.
void PreferenceStore::keep_aside(Copy copy, const std::string& why) {
  std::string error;
  const auto aside = storage_->keep_aside(copy, error);
  if (aside) set_aside_.push_back(*aside);
  log_.error("{} {} is unreadable ({}); {}",
             copy == Copy::newest ? "preference file" : "preference backup", storage_->name(copy),
             why, aside ? "kept as " + *aside : error);
}

void PreferenceStore::load() {
  bool missing = false;
  std::string why;
  std::vector<std::pair<std::string, std::string>> dropped;
  const auto tell_dropped = [&](Copy copy) {
    for (const auto& [key, what] : dropped)
      log_.warning("{}: \"{}\" is left out ({}); what it set goes back to its default",
                   storage_->name(copy), key, what);
  };
  if (auto values = read_values(*storage_, Copy::newest, missing, why, &dropped)) {
    values_ = std::move(*values);
    tell_dropped(Copy::newest);
    // The copy before it, at hand for what the newest lacks (on disk the next write replaces it).
    if (auto earlier = read_values(*storage_, Copy::last_good, missing, why))
      earlier_ = std::move(*earlier);
    return;
  }
  if (!missing) keep_aside(Copy::newest, why);
  if (auto values = read_values(*storage_, Copy::last_good, missing, why, &dropped)) {
    values_ = std::move(*values);
    tell_dropped(Copy::last_good);
    log_.warning("preferences restored from {}", storage_->name(Copy::last_good));
    // Being ahead of written_version_ is what makes the constructor or the writer thread save.
    ++version_;  // write them back as the newest copy
    return;
  }
  if (!missing) keep_aside(Copy::last_good, why);
}

// Must be called without mutex_ held, since it takes the lock itself and so does
// report_write_errors().
void PreferenceStore::write_now() {
  std::string error;
  const bool ok = storage_->write(text(), error);
  {
    std::lock_guard lock(mutex_);
    note_write(ok, error);
    written_version_ = version_;
  }
  report_write_errors();
}

// Needs mutex_ held. Only a change of state leaves a message: two failures and then a success give
// one error, the first, and one recovery.
void PreferenceStore::note_write(bool ok, const std::string& error) {
  if (!ok && !failing_) pending_error_ = error;
  if (ok && failing_) pending_recovery_ = true;
  failing_ = !ok;
}

std::string PreferenceStore::text() const {
  return write_preference_text(values_);
}

// Takes no lock: earlier_ is filled by load() during construction and not changed afterwards.
std::optional<std::string> PreferenceStore::earlier(std::string_view key) const {
  const auto it = earlier_.find(key);
  if (it == earlier_.end()) return std::nullopt;
  return it->second;
}

std::string PreferenceStore::earlier_name() const {
  return storage_ ? storage_->name(Copy::last_good) : std::string();
}

bool PreferenceStore::has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::vector<std::string> PreferenceStore::numbered_keys(std::string_view prefix) const {
  std::vector<std::pair<unsigned long, std::string>> found;
  {
    std::lock_guard lock(mutex_);
    // The map is sorted by text, so the keys with this prefix lie side by side, starting at the
    // lower bound.
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.starts_with(prefix); ++it)
      if (const auto n = number_of(it->first, prefix)) found.emplace_back(*n, it->first);
  }
  // By number rather than by text: the map holds "run10" before "run2", and trimming the oldest
  // relies on 2 coming first.
  std::sort(found.begin(), found.end());
  std::vector<std::string> keys;
  for (auto& [n, key] : found) keys.push_back(std::move(key));
  return keys;
}

std::string PreferenceStore::add_numbered(std::string_view prefix, std::string_view value,
                                          std::size_t kept) {
  const std::string key = unused_key(prefix);
  set(key, value);
  const auto keys = numbered_keys(prefix);
  // With five keys and `kept` 3, the two lowest go. Adding to i instead of subtracting from the
  // size keeps the unsigned arithmetic from wrapping when fewer than `kept` exist.
  for (std::size_t i = 0; i + kept < keys.size(); ++i) remove(keys[i]);
  return key;
}

std::string PreferenceStore::unused_key(std::string_view prefix) const {
  unsigned long next = 0;
  {
    std::lock_guard lock(mutex_);
    // Gaps are not filled: keys numbered 0, 1 and 7 give 8.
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

PreferenceValues PreferenceStore::values() const {
  std::lock_guard lock(mutex_);
  return values_;
}

void PreferenceStore::set(std::string_view key, std::string_view value) {
  // What the next start could not read is not written over what it could.
  if (key.size() > kMaxPreferenceValueBytes || value.size() > kMaxPreferenceValueBytes) {
    // A key or value of exactly the limit still passes. A refusal returns before version_ moves,
    // so it causes no write.
    log_.error(
        "preference \"{}\" is not stored: {} bytes, more than the {} a value holds; "
        "the value before it is kept",
        key.substr(0, 60), std::max(key.size(), value.size()), kMaxPreferenceValueBytes);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
      values_.emplace(std::string(key), std::string(value));
    else
      it->second.assign(value);
    ++version_;
  }
  // The lock's block has ended by now, as write_now() locks the same mutex.
  if (storage_ && !storage_->waits()) return write_now();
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
  if (storage_ && !storage_->waits()) return write_now();
  wake_.notify_one();
}

void PreferenceStore::flush() {
  if (writer_.joinable()) {
    std::unique_lock lock(mutex_);
    // A count rather than a flag, as several threads may wait at once; while it is above zero the
    // writer skips its spacing.
    ++flushing_;
    wake_.notify_all();
    // Compares with version_ as it stands at each wake-up, so values other threads set meanwhile
    // are waited for too.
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
    // Swapping takes the messages and clears them in one step, so each is logged once and the log
    // is not called under the lock.
    error.swap(pending_error_);
    std::swap(recovered, pending_recovery_);
  }
  if (!error.empty())
    log_.error("cannot save preferences to {}: {}; the values stay in memory",
               storage_->name(Copy::newest), error);
  if (recovered) log_.warning("preferences are saved to {} again", storage_->name(Copy::newest));
}

void PreferenceStore::writer_loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || written_version_ < version_; });
    // Stopping alone does not end the loop; unsaved values are written first.
    if (written_version_ >= version_ && stopping_) return;
    // Values set in quick succession go to disk together: the next write waits out the spacing
    // after the last, unless someone waits for the disk. Each write holds the newest values.
    wake_.wait_until(lock, last_write_ + kWriteSpacing,
                     [this] { return stopping_ || flushing_ > 0; });
    // Taken under the same lock as the text, so the number matches what is written. If set()
    // raises version_ from 5 to 6 during the write, 5 is recorded below and the loop goes round
    // again.
    std::uint64_t version = version_;
    const std::string snapshot = text();
    // Released for the slow part, so get() and set() do not wait for the disk.
    lock.unlock();
    std::string error;
    bool ok = storage_->write(snapshot, error);
    lock.lock();
    note_write(ok, error);
    last_write_ = std::chrono::steady_clock::now();
    // Recorded after a failed write too, or flush() would wait without end and the loop would keep
    // retrying; the next change writes all the values again.
    written_version_ = version;
    written_.notify_all();
  }
}

}  // namespace platform::engine
