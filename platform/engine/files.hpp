#pragma once
// Files the game reads and writes outside its assets: the preference store, the log, the data
// folder's lock and the commands' files. A write never goes through a symbolic link and never
// into anything but a regular file: whole files are written to a new file made exclusively and
// renamed over the target, which must be a regular file or a free name; files written in place
// (the log, the lock) must be regular files with no other name. Reads never block on a FIFO or
// a device and stop at a size limit.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {

// What lies at the path, the last link not followed: "" for a regular file or nothing there,
// otherwise "a directory", "a symbolic link", "a FIFO", "a device", "a socket".
std::string unusual_file_kind(const std::filesystem::path& path);

enum class Links { follow, refuse };

struct FileRead {
  std::optional<std::string> text;
  bool missing = false;  // nothing at the path
  std::string reason;    // why text is empty
  std::string error;     // the same, naming the file
};

// The whole of a regular file of at most max_bytes.
FileRead read_whole_file(const std::filesystem::path& path, std::uintmax_t max_bytes,
                         Links links = Links::follow);

// Writes the bytes to "<path>.partial", flushes them to the disk and renames it over the path.
// False with one line naming the file and the reason in `error`.
bool write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);

// A whole file made beside its target and put in its place only once every byte is on the disk,
// so that a crash leaves the old file or the new one, never a torn one. A file made and never
// put in place is removed.
class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Makes `temporary` as create_new_file does; false with the reason, naming the file.
  bool create(const std::filesystem::path& temporary, std::string& error);
  // Writes every byte, flushes them to the disk and closes the file; false with the reason.
  bool write(std::string_view bytes, std::string& error);
  // Renames it over `target` and makes the rename durable; false with the reason.
  bool put_in_place(const std::filesystem::path& target, std::string& error);

 private:
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// Makes a new regular file for writing and returns its descriptor, or -1 with the reason in
// `error`. A regular file left at the path (by a run that was killed) is replaced; anything
// else there is refused.
int create_new_file(const std::filesystem::path& path, std::string& error);

struct OwnFile {
  int fd = -1;
  std::string error;      // one line naming the file, when fd is -1
  bool not_ours = false;  // refused: a link, another kind of file or a file with a second name
};
// Opens a regular file to write in place, made when missing (with O_CREAT in flags).
OwnFile open_own_file(const std::filesystem::path& path, int flags);

// Writes every byte, going on after interrupted writes.
bool write_all(int fd, std::string_view bytes);

// Renames the file to "<file><suffix><n>", n one more than the highest such name present, never
// replacing anything; the new path, or nullopt with the reason in `error`.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::string_view suffix, std::string& error);

// Makes the folder's entries (a rename) durable.
void sync_folder(const std::filesystem::path& folder);

// The reason of the last failed call, as text.
std::string last_error();

}  // namespace platform::engine
