/*
 * Cuts fuzz input into texts and keeps a per-process asset folder that the constructor fills,
 * write() changes and the destructor deletes.
 */
#include "fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <fstream>

namespace fuzz {

std::vector<std::string> split_input(const std::uint8_t* data, std::size_t size,
                                     std::size_t count) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size; ++i) {
    // Once count parts exist, further NUL bytes are kept as data: with count 2, a NUL b NUL c
    // gives "a" and "b NUL c".
    if (data[i] == 0 && parts.size() < count) {
      parts.emplace_back();
    } else {
      parts.back().push_back(static_cast<char>(data[i]));
    }
  }
  parts.resize(std::max(parts.size(), count));
  return parts;
}

ScratchAssets::ScratchAssets(std::string_view name, const std::vector<std::string>& copied)
    : root_(std::filesystem::temp_directory_path() /
            ("cocoa-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))) {
  // Clears what an earlier process with the same name and process id may have left behind.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  for (const auto& folder : copied) {
    std::filesystem::copy(std::filesystem::path(COCOA_ASSETS) / folder, root_ / folder,
                          std::filesystem::copy_options::recursive);
  }
}

ScratchAssets::~ScratchAssets() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ScratchAssets::write(const std::string& path, std::string_view text) const {
  const auto file = root_ / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fuzz
