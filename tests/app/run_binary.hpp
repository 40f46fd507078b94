#pragma once
// The game's binary run as a user runs it, and a scratch folder for each test.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/files.hpp"

namespace test {

struct Outcome {
  int code;
  std::string output;  // stdout and stderr together
};

// `environment` is put before the command ("NAME=value ..."); the game built with the tests
// unless another is named.
inline Outcome run_binary(const std::string& args, const std::string& environment = "",
                          const std::string& binary = COCOA_BINARY) {
  std::string command = environment + " " + binary + " " + args + " 2>&1";
  Outcome r{0, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace test
