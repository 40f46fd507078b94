/*
 * Reads and writes regular files with POSIX calls and turns failures into text. A read checks the
 * path, opens it, checks the descriptor again and gathers bytes up to a limit. A whole-file write
 * goes through StagedFile in a fixed order, create, write, then put in place, and the destructor
 * clears up after a step that fails. Failed calls leave their reason in errno, so it has to be
 * read before another call can change it.
 */
#include "platform/engine/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace platform::engine {

namespace fs = std::filesystem;

namespace {

// The empty string stands for a regular file, so callers test the result with empty() and
// otherwise put it straight into their message.
std::string kind_of(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string reason(int error) {
  return std::strerror(error);
}

// Fails when something is at `to` already, whatever it is; errno says why.
bool rename_without_replacing(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  // The kernel checks the name and renames in one step here, with no moment between the two.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;  // else a file system without it
#endif
  // Plain rename would replace an existing target, so the name is looked up first. EEXIST is set
  // by hand so that move_aside sees the same error on both paths and goes on to the next number.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string last_error() {
  return reason(errno);
}

std::string unusual_file_kind(const fs::path& path) {
  struct stat st;
  // A failed look also gives "", so the caller goes on to its own open or rename, which then
  // reports the real error.
  if (::lstat(path.c_str(), &st) != 0) return "";
  return kind_of(st.st_mode);
}

FileRead read_whole_file(const fs::path& path, std::uintmax_t max_bytes, Links links) {
  FileRead out;
  const auto fail = [&](std::string why) {
    out.error = path.string() + ": " + why;
    out.reason = std::move(why);
    return out;
  };
  const auto too_big = [&](std::uintmax_t size) {
    return fail(fmt::format("{} bytes or more, more than the {} this game reads", size, max_bytes));
  };
  struct stat st;
  const int looked =
      links == Links::refuse ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
  if (looked != 0) {
    // ENOENT also covers a missing parent folder and, when links are followed, a link whose target
    // is gone.
    out.missing = errno == ENOENT;
    return fail(last_error());
  }
  // A FIFO or a device is never opened: reading one could block or take what is not a file.
  if (!S_ISREG(st.st_mode)) return fail(kind_of(st.st_mode) + ", not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes)
    return too_big(static_cast<std::uintmax_t>(st.st_size));
  // O_NONBLOCK matters only if a FIFO has taken the file's place since the look above: the open
  // then returns at once instead of waiting for a writer.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    out.missing = errno == ENOENT;
    // With O_NOFOLLOW, ELOOP means that the last part of the path is a link.
    return fail(errno == ELOOP ? "a symbolic link, not a regular file" : last_error());
  }
  // What was opened may not be what was looked at: look again.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // The call was interrupted before it read anything, so repeating it loses no bytes.
      if (errno == EINTR) continue;
      // Kept before close, which may set errno itself.
      const int error = errno;
      ::close(fd);
      return fail(reason(error));
    }
    text.append(buffer, static_cast<std::size_t>(n));
    // The file can grow after its size was checked, so the limit is applied again to what was
    // really read. A file of exactly max_bytes passes, and text never exceeds the limit by more
    // than one 65536-byte buffer.
    if (text.size() > max_bytes) {
      ::close(fd);
      return too_big(text.size());
    }
  }
  ::close(fd);
  out.text = std::move(text);
  return out;
}

bool write_all(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes: if 60 of 100 are taken, data moves on by 60 and the
    // next call offers the other 40.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

int create_new_file(const fs::path& path, std::string& error) {
  // The first attempt may find a leftover and unlink it; the second then makes the file. O_EXCL
  // makes open fail on any existing name, a link included, so nothing already there is ever
  // written into.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
    const std::string kind = unusual_file_kind(path);
    if (!kind.empty()) {
      error = fmt::format("{} is {}, not a file this game made", path.string(), kind);
      return -1;
    }
    // ENOENT means the leftover has gone in the meantime, which frees the name just as well.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) break;
  }
  error = path.string() + ": " + last_error();
  return -1;
}

OwnFile open_own_file(const fs::path& path, int flags) {
  OwnFile out;
  const auto refuse = [&](const std::string& what) {
    out.error = fmt::format("{} is {}; this game writes only into regular files of its own",
                            path.string(), what);
    out.not_ours = true;
    return out;
  };
  // Looked at first, so that a device or a FIFO is never opened.
  if (const std::string kind = unusual_file_kind(path); !kind.empty()) return refuse(kind);
  // Truncated only once it is known to be ours.
  const bool truncate = (flags & O_TRUNC) != 0;
  const int fd =
      ::open(path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP) return refuse("a symbolic link");
    out.error = path.string() + ": " + last_error();
    return out;
  }
  struct stat st;
  // Writing in place to a file with a second name would change what is seen under that other name
  // too, so a link count above 1 is refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
    const bool linked = S_ISREG(st.st_mode) && st.st_nlink > 1;
    ::close(fd);
    return refuse(linked ? "a file with a second name (a hard link)" : "not a regular file");
  }
  if (truncate && ::ftruncate(fd, 0) != 0) {
    out.error = path.string() + ": " + last_error();
    ::close(fd);
    return out;
  }
  out.fd = fd;
  return out;
}

bool write_whole_file(const fs::path& path, std::string_view bytes, std::string& error) {
  if (const std::string kind = unusual_file_kind(path); !kind.empty()) {
    error = fmt::format("cannot write {}: it is {}; the game writes a regular file or a new name",
                        path.string(), kind);
    return false;
  }
  // The suffix is added to the whole name, "a.dat" giving "a.dat.partial", in the target's own
  // folder, since rename cannot move a file between file systems.
  fs::path temporary = path;
  temporary += ".partial";
  StagedFile staged;
  std::string why;
  if (!staged.create(temporary, why)) {
    // The reason from create names the file already; those from write and put_in_place do not, so
    // the path is added to them below.
    error = "cannot write " + why;
    return false;
  }
  if (!staged.write(bytes, why) || !staged.put_in_place(path, why)) {
    error = fmt::format("cannot write {}: {}", path.string(), why);
    return false;
  }
  return true;
}

StagedFile::~StagedFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool StagedFile::create(const fs::path& temporary, std::string& error) {
  fd_ = create_new_file(temporary, error);
  if (fd_ < 0) return false;
  // Set only after the file was made, so the destructor never unlinks something that create
  // refused to replace.
  temporary_ = temporary;
  return true;
}

bool StagedFile::write(std::string_view bytes, std::string& error) {
  // Works once for each created file, as the descriptor is closed below whatever the outcome. The
  // first failure is the one reported; a failing close counts too, because some file systems
  // report a lost write only then.
  bool ok = write_all(fd_, bytes) && ::fsync(fd_) == 0;
  int failure = ok ? 0 : errno;
  if (::close(fd_) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  fd_ = -1;
  if (!ok) error = reason(failure);
  return ok;
}

bool StagedFile::put_in_place(const fs::path& target, std::string& error) {
  if (::rename(temporary_.c_str(), target.c_str()) != 0) {
    error = last_error();
    return false;
  }
  // The temporary name no longer exists, and clearing it leaves the destructor nothing to unlink.
  temporary_.clear();
  sync_folder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return true;
}

std::optional<fs::path> move_aside(const fs::path& file, std::string_view suffix,
                                   std::string& error) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string base = file.filename().string() + std::string(suffix);
  // One past the highest number present, so that a name removed since is not taken again
  // while a later one remains.
  unsigned long highest = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // At most nine digits are accepted, so stoul cannot overflow. With base "a.log.old", the names
    // "a.log.old2" and "a.log.old7" make highest 7, and the first name tried is "a.log.old8".
    if (!name.starts_with(base) || name.size() == base.size() || name.size() > base.size() + 9)
      continue;
    const std::string digits = name.substr(base.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    highest = std::max(highest, std::stoul(digits));
  }
  for (unsigned long n = highest + 1; n < highest + 100; ++n) {
    const fs::path aside = folder / (base + std::to_string(n));
    if (rename_without_replacing(file, aside)) return aside;
    // The name was taken after the folder was listed, so the next number is tried, 99 in all. Any
    // other error would repeat for each number and ends the loop.
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  error = fmt::format("cannot move {} aside: {}", file.string(), last_error());
  return std::nullopt;
}

void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace platform::engine
