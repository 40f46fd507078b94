#pragma once
// What the fuzz targets share: splitting one input into the texts of several files, and a
// scratch assets folder of their own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input's parts, cut at each NUL byte; always at least `count` parts (missing ones empty).
std::vector<std::string> split_input(const std::uint8_t* data, std::size_t size, std::size_t count);

// A fresh folder under the temp folder for this process, holding copies of the named folders
// of the shipped assets. Removed when the process ends normally.
class ScratchAssets {
 public:
  explicit ScratchAssets(std::string_view name, const std::vector<std::string>& copied = {});
  ~ScratchAssets();
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  const std::filesystem::path& root() const { return root_; }
  void write(const std::string& path, std::string_view text) const;

 private:
  std::filesystem::path root_;
};

}  // namespace fuzz
