// The game's own files: whole files written beside the target and renamed over it, files
// written in place only when they are regular files of the game's own, reads that never block
// and stop at their limit, and damaged files moved aside under new names. Each kind of thing
// planted in a file's place (a link to a file the player cares about, a FIFO, a directory, a
// hard link) must leave that thing as it was.

#include "platform/engine/files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/engine/log.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using namespace platform::engine;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(victim()) << "the player's own file"; }

  fs::path victim() const { return dir_ / "victim.txt"; }

  // Something that is not a regular file of the game's own, planted at the path.
  struct Plant {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* kind;  // what the refusal calls it
  };
  std::vector<Plant> plants() const {
    const fs::path target = victim();
    return {
        {"symbolic link", [target](const fs::path& p) { fs::create_symlink(target, p); },
         "a symbolic link"},
        {"dangling link",
         [target](const fs::path& p) { fs::create_symlink(target.string() + ".none", p); },
         "a symbolic link"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a FIFO"},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }, "a directory"},
    };
  }
  void expect_victim_untouched(const char* plant) const {
    EXPECT_EQ(test::file_text(victim()), "the player's own file") << plant;
    EXPECT_FALSE(fs::exists(victim().string() + ".none")) << plant;
  }

  test::TestFolder dir_{"cocoa-files"};
};

TEST_F(Files, WholeFilesGoToANewNameOrOverARegularFileAndNothingElse) {
  std::string error;
  const fs::path out = dir_ / "out.json";
  ASSERT_TRUE(write_whole_file(out, "first", error)) << error;
  ASSERT_TRUE(write_whole_file(out, "second", error)) << error;
  EXPECT_EQ(test::file_text(out), "second");
  // A file left half-written by a killed run is replaced.
  std::ofstream(out.string() + ".partial") << "half";
  ASSERT_TRUE(write_whole_file(out, "third", error)) << error;
  EXPECT_EQ(test::file_text(out), "third");
  EXPECT_FALSE(fs::exists(out.string() + ".partial"));

  for (const auto& plant : plants()) {
    for (const char* where : {"", ".partial"}) {
      const fs::path target = dir_ / (std::string("planted-") + plant.name);
      fs::remove_all(target);
      fs::remove_all(target.string() + ".partial");
      plant.make(target.string() + where);
      error.clear();
      EXPECT_FALSE(write_whole_file(target, "text", error)) << plant.name << where;
      EXPECT_NE(error.find(plant.kind), std::string::npos) << error;
      EXPECT_NE(error.find(target.string()), std::string::npos) << error;
      expect_victim_untouched(plant.name);
    }
  }
}

TEST_F(Files, AStagedFileReplacesItsTargetWholeOrLeavesNoTrace) {
  const fs::path target = dir_ / "staged.txt";
  const fs::path temporary = dir_ / "staged.txt.new";
  std::string error;
  test::write_file(target, "old");
  {
    StagedFile dropped;
    ASSERT_TRUE(dropped.create(temporary, error)) << error;
    ASSERT_TRUE(dropped.write("never put in place", error)) << error;
  }
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_EQ(test::file_text(target), "old");

  StagedFile placed;
  ASSERT_TRUE(placed.create(temporary, error)) << error;
  ASSERT_TRUE(placed.write("new", error)) << error;
  ASSERT_TRUE(placed.put_in_place(target, error)) << error;
  EXPECT_EQ(test::file_text(target), "new");
  EXPECT_FALSE(fs::exists(temporary));

  // A folder in the target's place: the rename fails, and the folder and no staged file remain.
  const fs::path folder = dir_ / "a-folder";
  fs::create_directories(folder / "inside");
  {
    StagedFile refused;
    ASSERT_TRUE(refused.create(temporary, error)) << error;
    ASSERT_TRUE(refused.write("text", error)) << error;
    error.clear();
    EXPECT_FALSE(refused.put_in_place(folder, error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

TEST_F(Files, AFailedWriteSaysWhy) {
  std::string error;
  EXPECT_FALSE(write_whole_file(dir_ / "no-folder" / "out.json", "text", error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_EQ(error.find("Success"), std::string::npos) << error;
}

TEST_F(Files, ReadsTakeRegularFilesWithinTheirLimitAndNeverBlock) {
  const fs::path file = dir_ / "in.txt";
  std::ofstream(file) << "12345";
  EXPECT_EQ(read_whole_file(file, 5).text, "12345");
  auto r = read_whole_file(file, 4);
  EXPECT_FALSE(r.text);
  EXPECT_NE(r.error.find("more than the 4"), std::string::npos) << r.error;
  r = read_whole_file(dir_ / "none", 5);
  EXPECT_TRUE(r.missing);

  const fs::path link = dir_ / "link";
  fs::create_symlink(file, link);
  EXPECT_EQ(read_whole_file(link, 5, Links::follow).text, "12345");
  r = read_whole_file(link, 5, Links::refuse);
  EXPECT_FALSE(r.text);
  EXPECT_FALSE(r.missing);
  EXPECT_NE(r.error.find("a symbolic link"), std::string::npos) << r.error;

  for (const auto& plant : plants()) {
    const fs::path planted = dir_ / (std::string("planted-") + plant.name);
    plant.make(planted);
    // A FIFO with no writer would block an open for reading: the read must come back.
    r = read_whole_file(planted, 100, Links::refuse);
    EXPECT_FALSE(r.text) << plant.name;
    EXPECT_NE(r.error.find(planted.string()), std::string::npos) << r.error;
  }
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0644), 0);
  EXPECT_NE(read_whole_file(dir_ / "fifo", 100).error.find("a FIFO"), std::string::npos);
}

TEST_F(Files, InPlaceWritesOnlyIntoARegularFileWithOneName) {
  const fs::path own = dir_ / "own.log";
  auto opened = open_own_file(own, O_WRONLY | O_CREAT | O_APPEND);
  ASSERT_GE(opened.fd, 0) << opened.error;
  ::close(opened.fd);
  for (const auto& plant : plants()) {
    const fs::path planted = dir_ / (std::string("planted-") + plant.name);
    plant.make(planted);
    opened = open_own_file(planted, O_WRONLY | O_CREAT | O_APPEND);
    EXPECT_LT(opened.fd, 0) << plant.name;
    EXPECT_TRUE(opened.not_ours) << plant.name;
    EXPECT_NE(opened.error.find(plant.kind), std::string::npos) << opened.error;
    expect_victim_untouched(plant.name);
  }
  const fs::path second_name = dir_ / "second-name";
  fs::create_hard_link(victim(), second_name);
  opened = open_own_file(second_name, O_WRONLY | O_TRUNC);
  EXPECT_LT(opened.fd, 0);
  EXPECT_NE(opened.error.find("hard link"), std::string::npos) << opened.error;
  expect_victim_untouched("hard link");

  opened = open_own_file(dir_ / "no-folder" / "x", O_WRONLY | O_CREAT);
  EXPECT_LT(opened.fd, 0);
  EXPECT_FALSE(opened.not_ours);
}

TEST_F(Files, MovedAsideUnderANameAfterEveryOneTaken) {
  const fs::path file = dir_ / "prefs.json";
  std::ofstream(dir_ / "prefs.json.unreadable-3") << "an older one";
  std::ofstream(dir_ / "prefs.json.unreadable-x") << "not a number";
  std::string error;
  std::ofstream(file) << "first";
  auto aside = move_aside(file, ".unreadable-", error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(aside->filename(), "prefs.json.unreadable-4");
  fs::create_symlink(victim(), file);  // a link is moved as it is, its target untouched
  aside = move_aside(file, ".unreadable-", error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(aside->filename(), "prefs.json.unreadable-5");
  EXPECT_TRUE(fs::is_symlink(*aside));
  EXPECT_EQ(test::file_text(dir_ / "prefs.json.unreadable-3"), "an older one");
  EXPECT_EQ(test::file_text(dir_ / "prefs.json.unreadable-4"), "first");
  expect_victim_untouched("moved link");
}

class LogFile : public Files {};

TEST_F(LogFile, IsOpenedOnlyWhenItIsARegularFileOfItsOwn) {
  for (const auto& plant : plants()) {
    const fs::path planted = dir_ / (std::string("planted-") + plant.name);
    plant.make(planted);
    Log log;
    log.set_stderr_level(LogLevel::off);
    EXPECT_FALSE(log.open_file(planted, LogLevel::info)) << plant.name;
    log.error("a line");
    expect_victim_untouched(plant.name);
  }
}

// Rotation renames the file the log opened, nothing that took its place since, and never
// over something that is not a regular file.
TEST_F(LogFile, RotatesOnlyItsOwnRegularFile) {
  const fs::path file = dir_ / "game.log";
  {
    Log log;
    log.set_stderr_level(LogLevel::off);
    ASSERT_TRUE(log.open_file(file, LogLevel::info, 100));
    for (int i = 0; i < 10; ++i) log.info("line {} of some length to pass the limit", i);
    EXPECT_TRUE(fs::is_regular_file(file.string() + ".1"));
    EXPECT_LE(fs::file_size(file), 100u);
  }
  fs::remove(file.string() + ".1");
  {
    Log log;
    log.set_stderr_level(LogLevel::off);
    ASSERT_TRUE(log.open_file(file, LogLevel::info, 100));
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);  // put in its place while the game runs
    for (int i = 0; i < 10; ++i) log.info("line {} of some length to pass the limit", i);
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_FALSE(fs::exists(file.string() + ".1"));
  }
  fs::remove(file);
  fs::create_symlink(victim(), file.string() + ".1");
  {
    Log log;
    log.set_stderr_level(LogLevel::off);
    ASSERT_TRUE(log.open_file(file, LogLevel::info, 100));
    for (int i = 0; i < 10; ++i) log.info("line {} of some length to pass the limit", i);
    EXPECT_TRUE(fs::is_symlink(file.string() + ".1"));
    expect_victim_untouched("rotation over a link");
  }
}

}  // namespace
