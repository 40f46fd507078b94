#include "app/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/engine/files.hpp"

namespace app {

DataDirLock::DataDirLock(const std::filesystem::path& data_dir) {
  const auto file = data_dir / "cocoa-factory.lock";
  auto own = platform::engine::open_own_file(file, O_RDWR | O_CREAT);
  fd_ = own.fd;
  if (fd_ < 0) {
    // A folder that cannot be written has nothing to guard; a lock file that is not ours is
    // neither written nor trusted.
    if (own.not_ours) refused_ = std::move(own.error);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    held_ = true;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
    return;
  }
  busy_ = errno == EWOULDBLOCK;
  char text[32] = {};
  if (::pread(fd_, text, sizeof text - 1, 0) > 0) {
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    if (end != text && pid > 0) holder_ = pid;
  }
  ::close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace app
