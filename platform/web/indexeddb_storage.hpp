#pragma once
// The preference store's storage in a browser: the page's IndexedDB (database "cocoa-factory",
// object store "preferences") holds the newest copy, the last good copy and the copies set
// aside. Each write is one transaction that moves the newest copy to the last good one and puts
// the new text in its place, so it lands whole or not at all; a page killed meanwhile keeps the
// last transaction the browser committed. The page reads every copy before the game starts
// (indexeddb_storage.js), so reading here never waits. A page that closes is torn down before
// the database commits its last writes, so the copy it leaves goes to its local storage too,
// and the next start takes that one when the database missed it.

#include "platform/engine/preference_storage.hpp"

namespace platform::web {

// Leaves the newest copy where a page that is going keeps it for sure; call it after the last
// save of a page that is being hidden or closed.
void keep_leaving_copy();

class IndexedDbStorage : public engine::PreferenceStorage {
 public:
  Read read(Copy copy) const override;
  std::optional<std::string> keep_aside(Copy copy, std::string& error) override;
  bool write(const std::string& text, std::string& error) override;
  std::string name(Copy copy) const override;
  bool waits() const override { return false; }
};

}  // namespace platform::web
