#pragma once
// The lock of a data folder: a running game holds it, so that `save import` can refuse to put
// in a record that the game's next save would write over. It is the kernel's lock (flock) on
// the folder itself, so a game that dies in any way, SIGKILL too, leaves the folder free, and
// no file removed or replaced in it lets a second writer in. "cocoa-factory.lock" beside it
// holds the holder's process id for the message, and nothing else.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

class DataDirLock {
 public:
  // Takes the folder's lock when no other process holds it; the folder must exist.
  explicit DataDirLock(const std::filesystem::path& data_dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool held() const { return held_; }
  // Another process holds it.
  bool busy() const { return busy_; }
  // The process id that the other holder wrote, when it could be read.
  std::optional<long> holder() const { return holder_; }
  // Why the folder could not be locked (it cannot be opened), or why the process id was not
  // written (something other than a file of the game's own in the id file's place: a link, a
  // FIFO, a file with a second name); empty otherwise.
  const std::string& refused() const { return refused_; }

 private:
  int folder_fd_ = -1;
  bool held_ = false;
  bool busy_ = false;
  std::optional<long> holder_;
  std::string refused_;
};

}  // namespace app
