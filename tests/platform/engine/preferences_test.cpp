// The preference store: values survive restarts, unreadable files are kept aside, and a kill at
// any moment leaves a whole value on disk.

#include "platform/engine/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/log.hpp"

namespace fs = std::filesystem;
using platform::engine::Log;
using platform::engine::LogLevel;
using platform::engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("cocoa-prefs-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_.set_stderr_level(LogLevel::off);
    log_.set_capture(LogLevel::info);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "prefs.json"; }

  fs::path dir_;
  Log log_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
  {
    PreferenceStore store(file(), log_);
    store.set("moppnlgd", "{\"金币\":300.0}");
    store.set("other", "x");
    store.set("other", "y");
  }
  PreferenceStore again(file(), log_);
  EXPECT_EQ(again.get("moppnlgd"), "{\"金币\":300.0}");
  EXPECT_EQ(again.get("other"), "y");
  EXPECT_FALSE(again.has("missing"));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideAndTheBackupIsUsed) {
  {
    PreferenceStore store(file(), log_);
    store.set("k", "old");
    store.flush();
    store.set("k", "new");  // the first file becomes the backup
  }
  std::ofstream(file()) << "{\"k\": \"tru";  // torn by something outside the game
  PreferenceStore store(file(), log_);
  EXPECT_EQ(store.get("k"), "old");
  ASSERT_TRUE(store.set_aside());
  std::ifstream aside(*store.set_aside());
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, "{\"k\": \"tru");
  EXPECT_EQ(log_.captured_count("is unreadable"), 1u);
}

TEST_F(PreferenceStoreTest, UnwritableFolderIsReportedOnceAndValuesStayInMemory) {
  fs::path blocked = dir_ / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  PreferenceStore store(blocked / "prefs.json", log_);
  for (int i = 0; i < 5; ++i) {
    store.set("k", std::to_string(i));
    store.flush();
  }
  EXPECT_EQ(store.get("k"), "4");
  EXPECT_EQ(log_.captured_count("cannot save preferences"), 1u);
}

TEST_F(PreferenceStoreTest, SurvivesSigkillAtAnyMoment) {
  std::mt19937 random(12345);
  int last_seen = -1;
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      Log log;
      log.set_stderr_level(LogLevel::off);
      PreferenceStore store(file(), log);
      // A big value, so a torn write would show.
      auto value = [](int i) { return std::string(20000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
      store.set("record", value(0));
      store.flush();
      char one = 1;
      (void)!::write(ready[1], &one, 1);  // the disk holds a whole value from now on
      for (int i = 1;; ++i) store.set("record", value(i));
    }
    ::close(ready[1]);
    char one = 0;
    ASSERT_EQ(::read(ready[0], &one, 1), 1);
    ::close(ready[0]);
    ::usleep(random() % 20000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    PreferenceStore store(file(), log_);
    auto value = store.get("record");
    ASSERT_TRUE(value) << "no value after round " << round;
    ASSERT_GE(value->size(), 20001u);
    char letter = (*value)[0];
    EXPECT_EQ(value->find_first_not_of(letter), 20000u) << "torn value in round " << round;
    int n = std::stoi(value->substr(20000));
    EXPECT_EQ(letter, static_cast<char>('a' + n % 26));
    last_seen = n;
  }
  EXPECT_GE(last_seen, 0);
  EXPECT_FALSE(log_.captured_contains("unreadable"));
}

}  // namespace
