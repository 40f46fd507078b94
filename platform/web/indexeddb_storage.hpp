#pragma once
// The preference store's storage in a browser: the page's IndexedDB (database "cocoa-factory",
// object store "preferences") holds the newest copy, the last good copy and the copies set
// aside. Each write is one transaction that moves the newest copy to the last good one and puts
// the new text in its place, so it lands whole or not at all; a page killed meanwhile keeps the
// last transaction the browser committed. The page reads every copy before the game starts
// (indexeddb_storage.js), so reading here never waits.

#include "platform/engine/preference_storage.hpp"

namespace platform::web {

class IndexedDbStorage : public engine::PreferenceStorage {
 public:
  Read read(Copy copy) const override;
  std::optional<std::string> keep_aside(Copy copy, std::string& error) override;
  bool write(const std::string& text, std::string& error) override;
  std::string name(Copy copy) const override;
  bool waits() const override { return false; }
};

}  // namespace platform::web
