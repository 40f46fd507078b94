#pragma once
// Files of the tests: a scratch folder for each test and the whole text of a file, read or
// written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace test {

// Whether a scratch folder is there, empty, when the test starts with it, or left for the code
// under test to make.
enum class FolderStart { empty, absent };

// A scratch folder, "<temp>/<prefix>-<pid>-<test name>" (without the test's name when no test
// runs), emptied or removed when made and removed with all it holds when the value goes, so that
// a failed test leaves nothing behind and the next run starts clean.
class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix, FolderStart start = FolderStart::empty)
      : path_(std::filesystem::temp_directory_path() / name(prefix)) {
    std::filesystem::remove_all(path_);
    if (start == FolderStart::empty) std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }  // NOLINT: a folder is its path
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  std::string string() const { return path_.string(); }

 private:
  static std::string name(const std::string& prefix) {
    std::string name = prefix + "-" + std::to_string(::getpid());
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
      std::string test_name = test->name();
      std::replace(test_name.begin(), test_name.end(), '/', '-');  // a parameterised test's
      name += "-" + test_name;
    }
    return name;
  }

  std::filesystem::path path_;
};

// The file's bytes; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the whole file, over what was there.
inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace test
