#pragma once
// The game's binary run as a user runs it, and a scratch folder for each test.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace test {

struct Outcome {
  int code;
  std::string output;  // stdout and stderr together
};

inline Outcome run_binary(const std::string& args) {
  std::string command = std::string(COCOA_BINARY) + " " + args + " 2>&1";
  Outcome r{0, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// "<temp>/<prefix>-<pid>-<test name>", emptied.
inline std::filesystem::path fresh_test_folder(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace test
