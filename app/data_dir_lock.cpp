#include "app/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/engine/files.hpp"

namespace app {

namespace {

constexpr const char* kIdFile = "cocoa-factory.lock";

// The process id in the id file, when it holds one.
std::optional<long> read_holder(const std::filesystem::path& file) {
  const auto own = platform::engine::open_own_file(file, O_RDONLY);
  if (own.fd < 0) return std::nullopt;
  char text[32] = {};
  const bool read = ::pread(own.fd, text, sizeof text - 1, 0) > 0;
  ::close(own.fd);
  char* end = nullptr;
  const long pid = read ? std::strtol(text, &end, 10) : 0;
  if (!read || end == text || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

DataDirLock::DataDirLock(const std::filesystem::path& data_dir) {
  folder_fd_ = ::open(data_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ < 0) {
    refused_ = data_dir.string() + ": " + platform::engine::last_error();
    return;
  }
  if (::flock(folder_fd_, LOCK_EX | LOCK_NB) != 0) {
    busy_ = errno == EWOULDBLOCK;
    if (!busy_) refused_ = data_dir.string() + ": " + platform::engine::last_error();
    holder_ = read_holder(data_dir / kIdFile);
    ::close(folder_fd_);
    folder_fd_ = -1;
    return;
  }
  held_ = true;
  // The id is for the message only; a file that is not ours is neither written nor trusted.
  auto own = platform::engine::open_own_file(data_dir / kIdFile, O_RDWR | O_CREAT);
  if (own.fd < 0) {
    if (own.not_ours) refused_ = std::move(own.error);
    return;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(own.fd, 0) == 0) (void)!::pwrite(own.fd, pid.data(), pid.size(), 0);
  ::close(own.fd);
}

DataDirLock::~DataDirLock() {
  if (folder_fd_ >= 0) ::close(folder_fd_);  // closing releases the lock
}

}  // namespace app
