#pragma once
// The preference store's storage on disk: the file, and "<file>.bak" as the last good copy. A
// write never leaves a torn file (new file, flush, rename) and writes only files the game made:
// never through a symbolic link, never into a FIFO or a device.

#include <cstdint>
#include <filesystem>

#include "platform/engine/preference_storage.hpp"

namespace platform::engine {

class PreferenceFile : public PreferenceStorage {
 public:
  // A preference file larger than this is not read (the game's own stay far below).
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  explicit PreferenceFile(std::filesystem::path file) : file_(std::move(file)) {}

  Read read(Copy copy) const override;
  std::optional<std::string> keep_aside(Copy copy, std::string& error) override;
  bool write(const std::string& text, std::string& error) override;
  std::string name(Copy copy) const override { return path(copy).string(); }
  bool waits() const override { return true; }

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path path(Copy copy) const;

 private:
  std::filesystem::path file_;
};

}  // namespace platform::engine
