#include "platform/web/indexeddb_storage.hpp"

#include <cstdlib>
#include <memory>

// The page's side, in indexeddb_storage.js; strings it returns are the caller's to free.
extern "C" {
char* cocoa_storage_read(int copy);
char* cocoa_storage_keep_aside(int copy);
// Null when the copy was handed to the database, else why the last one failed.
char* cocoa_storage_write(const char* text);
void cocoa_storage_keep_leaving_copy();
}

namespace platform::web {

namespace {

int key_of(engine::PreferenceStorage::Copy copy) {
  return copy == engine::PreferenceStorage::Copy::newest ? 0 : 1;
}

std::optional<std::string> take(char* text) {
  if (!text) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(text);
}

}  // namespace

void keep_leaving_copy() {
  cocoa_storage_keep_leaving_copy();
}

engine::PreferenceStorage::Read IndexedDbStorage::read(Copy copy) const {
  Read read;
  read.text = take(cocoa_storage_read(key_of(copy)));
  read.missing = !read.text;
  return read;
}

std::optional<std::string> IndexedDbStorage::keep_aside(Copy copy, std::string& error) {
  auto name = take(cocoa_storage_keep_aside(key_of(copy)));
  if (!name) error = "the browser's storage is not open";
  return name;
}

bool IndexedDbStorage::write(const std::string& text, std::string& error) {
  auto failure = take(cocoa_storage_write(text.c_str()));
  if (failure) error = *failure;
  return !failure;
}

std::string IndexedDbStorage::name(Copy copy) const {
  return copy == Copy::newest ? "the browser's storage" : "the browser's last good copy";
}

}  // namespace platform::web
