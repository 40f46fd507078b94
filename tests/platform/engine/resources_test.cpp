/*
 * Checks that a resource store reads text by a path relative to its root and refuses what lies
 * outside it. The fixture writes one file inside the root and one beside it and captures the log,
 * because a failed load is judged by both its empty result and its log entry.
 */
#include "platform/engine/resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using platform::engine::Log;
using platform::engine::LogLevel;
using platform::engine::ResourceStore;

namespace {

class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "assets" / "Data");
    write(root_ / "assets" / "Data" / "表.txt", "hello");
    write(root_ / "secret.txt", "outside");
    log_.set_capture(LogLevel::info);
    log_.set_stderr_level(LogLevel::off);
  }
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

  test::TestFolder root_{"cocoa-res"};
  Log log_;
};

TEST_F(ResourceStoreTest, LoadsByPathWithOrWithoutExtension) {
  ResourceStore store(root_ / "assets", log_);
  EXPECT_EQ(store.load_text("Data/表"), "hello");
  EXPECT_EQ(store.load_text("Data/表.txt"), "hello");
}

TEST_F(ResourceStoreTest, RefusesPathsThatLeaveTheRoot) {
  fs::create_symlink(root_ / "secret.txt", root_ / "assets" / "Data" / "link.txt");
  ResourceStore store(root_ / "assets", log_);
  // The outside file exists, so its absence cannot explain a refusal. "Data/link" contains no
  // "..": only following the symlink shows that it leaves the root.
  for (const char* path : {"../secret", "Data/../../secret.txt", "/etc/passwd", "Data/link", ""}) {
    // Each path must log exactly one entry, so the entries of the path before it are dropped
    // first.
    log_.clear_capture();
    EXPECT_FALSE(store.load_text(path)) << path;
    ASSERT_EQ(log_.captured().size(), 1u) << path;
    EXPECT_EQ(log_.captured()[0].level, LogLevel::error);
  }
}

TEST_F(ResourceStoreTest, MissingResourceNamesThePath) {
  ResourceStore store(root_ / "assets", log_);
  EXPECT_FALSE(store.load_text("Data/无"));
  ASSERT_EQ(log_.captured().size(), 1u);
  EXPECT_NE(log_.captured()[0].text.find("Data/无"), std::string::npos);
}

}  // namespace
