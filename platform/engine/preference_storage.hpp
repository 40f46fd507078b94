#pragma once
// Where the preference store's values live between runs: whole copies of one text (a JSON
// object of key to string), the newest and the last good one before it. On the desktop a data
// folder's files (PreferenceFile); in a browser its IndexedDB (web/indexeddb_storage).

#include <optional>
#include <string>

namespace platform::engine {

class PreferenceStorage {
 public:
  enum class Copy { newest, last_good };
  struct Read {
    std::optional<std::string> text;
    bool missing = false;  // nothing there, which is no problem
    std::string error;     // why the text could not be read, when it is there
  };

  virtual ~PreferenceStorage() = default;

  virtual Read read(Copy copy) const = 0;
  // Moves a copy that cannot be read to a name of its own, never overwritten, so that the next
  // write does not replace it. The new name, or nullopt with the reason in `error`.
  virtual std::optional<std::string> keep_aside(Copy copy, std::string& error) = 0;
  // Makes `text` the newest copy, whole or not at all; the newest before it becomes the last
  // good copy. False with the reason in `error`.
  virtual bool write(const std::string& text, std::string& error) = 0;
  // What the log calls a copy.
  virtual std::string name(Copy copy) const = 0;
  // True when write() waits for a disk, so that the store calls it on a worker thread; false
  // when it hands the copy on at once (a browser commits it by itself).
  virtual bool waits() const = 0;
};

}  // namespace platform::engine
