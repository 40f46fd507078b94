// The preference store: values survive restarts, unreadable files are kept aside, and a kill at
// any moment leaves a whole value on disk.

#include "platform/engine/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/log.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using platform::engine::Log;
using platform::engine::LogLevel;
using platform::engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(LogLevel::off);
    log_.set_capture(LogLevel::info);
  }
  fs::path file() const { return dir_ / "prefs.json"; }

  test::TestFolder dir_{"cocoa-prefs"};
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
  ASSERT_EQ(store.set_aside().size(), 1u);
  std::ifstream aside(store.set_aside().front());
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, "{\"k\": \"tru");
  EXPECT_EQ(log_.captured_count("is unreadable"), 1u);
}

// Neither copy is lost: each is kept under a name of its own, with a line of its own, and no
// file kept aside before is touched.
TEST_F(PreferenceStoreTest, WhenTheFileAndItsBackupAreUnreadableBothAreKeptAside) {
  std::ofstream(file()) << "{\"k\": \"tru";
  std::ofstream(file().string() + ".bak") << "\x01\x02 not json";
  std::ofstream(file().string() + ".unreadable-2") << "an earlier one";
  PreferenceStore store(file(), log_);
  EXPECT_FALSE(store.has("k"));
  ASSERT_EQ(store.set_aside().size(), 2u);
  EXPECT_EQ(test::file_text(store.set_aside()[0]), "{\"k\": \"tru");
  EXPECT_EQ(test::file_text(store.set_aside()[1]), "\x01\x02 not json");
  EXPECT_EQ(test::file_text(file().string() + ".unreadable-2"), "an earlier one");
  EXPECT_EQ(log_.captured_count("is unreadable"), 2u);
  store.set("k", "v");
  store.flush();
  for (const auto& aside : store.set_aside()) EXPECT_TRUE(fs::exists(aside)) << aside;
}

// Whatever was planted in the data folder in place of the store's files, the file a link
// points to stays as it was, nothing blocks, and the values stay in memory until the thing
// is gone.
TEST_F(PreferenceStoreTest, NeverWritesThroughALinkOrIntoAnythingButItsOwnFiles) {
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "precious";
  struct Plant {
    const char* at;
    const char* kind;
    bool fifo;
  };
  for (const Plant plant : {Plant{".tmp", "symbolic link", false}, Plant{".tmp", "FIFO", true},
                            Plant{".bak", "symbolic link", false},
                            Plant{"", "symbolic link", false}, Plant{"", "FIFO", true}}) {
    const std::string planted = file().string() + plant.at;
    SCOPED_TRACE(planted + " as a " + plant.kind);
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path() != victim) fs::remove_all(entry.path());
    log_.clear_capture();
    const auto make = [&] {
      if (plant.fifo)
        ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
      else
        fs::create_symlink(victim, planted);
    };
    // The store's own file is planted before a start; the others while the game runs.
    if (!*plant.at) make();
    {
      PreferenceStore store(file(), log_);
      if (*plant.at) make();
      store.set("k", "v");
      store.flush();
      EXPECT_EQ(store.get("k"), "v");
    }
    EXPECT_EQ(test::file_text(victim), "precious");
    if (*plant.at) {
      // Refused with one line naming it, and the planted thing left in place.
      EXPECT_EQ(log_.captured_count(std::string("is a ") + plant.kind), 1u);
      EXPECT_FALSE(fs::exists(file()));
      EXPECT_TRUE(plant.fifo ? fs::is_fifo(planted) : fs::is_symlink(planted));
    } else {
      // In the file's own place it is none of the game's files: kept aside, a new file made.
      EXPECT_EQ(log_.captured_count("is unreadable"), 1u);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
      EXPECT_EQ(PreferenceStore(file(), log_).get("k"), "v");
    }
  }
}

TEST_F(PreferenceStoreTest, AStaleTemporaryFileIsReplaced) {
  std::ofstream(file().string() + ".tmp") << "left by a run that was killed";
  PreferenceStore store(file(), log_);
  store.set("k", "v");
  store.flush();
  EXPECT_EQ(PreferenceStore(file(), log_).get("k"), "v");
  EXPECT_FALSE(log_.captured_contains("cannot save"));
}

// What an export reads beside a running game: the values as they are, nothing moved.
TEST_F(PreferenceStoreTest, ASnapshotReadsTheFileOrItsBackupAndChangesNothing) {
  {
    PreferenceStore store(file(), log_);
    store.set("k", "old");
    store.flush();
    store.set("k", "new");
  }
  auto snapshot = platform::engine::read_preference_snapshot(file());
  EXPECT_EQ(snapshot.source, file());
  EXPECT_EQ(snapshot.values["k"], "new");
  EXPECT_EQ(snapshot.earlier_source, file().string() + ".bak");
  EXPECT_EQ(snapshot.earlier["k"], "old");
  std::ofstream(file()) << "torn";
  snapshot = platform::engine::read_preference_snapshot(file());
  EXPECT_EQ(snapshot.source, file().string() + ".bak");
  EXPECT_EQ(snapshot.values["k"], "old");
  EXPECT_TRUE(snapshot.earlier.empty());
  ASSERT_EQ(snapshot.problems.size(), 1u);
  EXPECT_NE(snapshot.problems[0].find(file().string() + " cannot be read"), std::string::npos);
  EXPECT_EQ(test::file_text(file()), "torn");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 2);
}

// A setting of the wrong kind costs that setting alone: the rest of the file is read (not the
// older backup), and the line names the setting.
TEST_F(PreferenceStoreTest, ABadSettingIsLeftOutAndTheRestOfTheFileRead) {
  test::write_file(file(), R"({"moppnlgd":"new","settings.music":{"a":1},"settings.sound":"off"})");
  test::write_file(file().string() + ".bak", R"({"moppnlgd":"old"})");
  PreferenceStore store(file(), log_);
  EXPECT_EQ(store.get("moppnlgd"), "new");
  EXPECT_EQ(store.get("settings.sound"), "off");
  EXPECT_FALSE(store.has("settings.music"));
  EXPECT_TRUE(store.set_aside().empty());
  EXPECT_EQ(log_.captured_count(file().string() + ": \"settings.music\" is left out (it holds "
                                                  "an object, not text); what it set goes back "
                                                  "to its default"),
            1u);
  // The copy before it stays at hand, as it was at start-up.
  EXPECT_EQ(store.earlier("moppnlgd"), "old");
  EXPECT_EQ(store.earlier_name(), file().string() + ".bak");
  store.set("moppnlgd", "newer");
  store.flush();
  EXPECT_EQ(store.earlier("moppnlgd"), "old");
}

// What the next start could not read is never written over what it could.
TEST_F(PreferenceStoreTest, AValueLongerThanACopyHoldsIsRefusedAndTheOneBeforeKept) {
  PreferenceStore store(file(), log_);
  store.set("k", "kept");
  store.set("k", std::string(platform::engine::kMaxPreferenceValueBytes + 1, 'x'));
  EXPECT_EQ(store.get("k"), "kept");
  EXPECT_EQ(log_.captured_count("preference \"k\" is not stored: 65537 bytes"), 1u);
  store.set("k", std::string(platform::engine::kMaxPreferenceValueBytes, 'x'));
  EXPECT_EQ(store.get("k")->size(), platform::engine::kMaxPreferenceValueBytes);
}

TEST_F(PreferenceStoreTest, KeysKeptForGoodAreNumberedAfterTheHighest) {
  PreferenceStore store(std::filesystem::path(), log_);
  EXPECT_EQ(store.unused_key("aside."), "aside.0");
  store.set("aside.0", "a");
  store.set("aside.7", "b");
  store.set("aside.x", "c");
  store.set("aside.10", "d");
  store.remove("aside.0");
  EXPECT_EQ(store.unused_key("aside."), "aside.11");
  EXPECT_EQ(store.numbered_keys("aside."), (std::vector<std::string>{"aside.7", "aside.10"}));
  // The latest kept, the older ones dropped.
  EXPECT_EQ(store.add_numbered("aside.", "e", 2), "aside.11");
  EXPECT_EQ(store.numbered_keys("aside."), (std::vector<std::string>{"aside.10", "aside.11"}));
  EXPECT_EQ(store.get("aside.x"), "c");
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

namespace {

using platform::engine::PreferenceStorage;

// A storage that hands each copy on at once, as a browser's does; its copies are in memory.
class HandedOnStorage : public PreferenceStorage {
 public:
  std::optional<std::string> newest, last_good;
  std::vector<std::string> aside;
  bool refuse = false;
  int writes = 0;

  Read read(Copy copy) const override {
    const auto& text = copy == Copy::newest ? newest : last_good;
    return {text, !text, text ? "" : "none"};
  }
  std::optional<std::string> keep_aside(Copy copy, std::string&) override {
    auto& text = copy == Copy::newest ? newest : last_good;
    aside.push_back(*text);
    text.reset();
    return "unreadable-" + std::to_string(aside.size());
  }
  bool write(const std::string& text, std::string& error) override {
    ++writes;
    if (refuse) {
      error = "quota exceeded";
      return false;
    }
    last_good = newest;
    newest = text;
    return true;
  }
  std::string name(Copy copy) const override { return copy == Copy::newest ? "newest" : "good"; }
  bool waits() const override { return false; }
};

TEST_F(PreferenceStoreTest, AStorageThatDoesNotWaitGetsEveryChangeWholeOnTheCallersThread) {
  auto storage = std::make_unique<HandedOnStorage>();
  auto& copies = *storage;
  PreferenceStore store(std::move(storage), log_);
  store.set("a", "1");
  EXPECT_EQ(copies.newest, R"({"a":"1"})");
  store.set("b", "2");
  store.remove("a");
  EXPECT_EQ(copies.newest, R"({"b":"2"})");
  EXPECT_EQ(copies.last_good, R"({"a":"1","b":"2"})");
  EXPECT_EQ(copies.writes, 3);

  // A refusal is reported once, and so is the first write that lands again.
  copies.refuse = true;
  store.set("b", "3");
  store.set("b", "4");
  copies.refuse = false;
  store.set("b", "5");
  EXPECT_EQ(copies.newest, R"({"b":"5"})");
  std::string captured;
  for (const auto& line : log_.captured()) captured += line.text + "\n";
  EXPECT_NE(captured.find("cannot save preferences to newest: quota exceeded"), std::string::npos);
  EXPECT_EQ(captured.find("quota exceeded"), captured.rfind("quota exceeded"));
  EXPECT_NE(captured.find("preferences are saved to newest again"), std::string::npos);
}

TEST_F(PreferenceStoreTest, AnUnreadableNewestCopyIsKeptAsideAndTheLastGoodOneWrittenBack) {
  auto storage = std::make_unique<HandedOnStorage>();
  auto& copies = *storage;
  copies.newest = "{\"a\":";
  copies.last_good = R"({"a":"old"})";
  PreferenceStore store(std::move(storage), log_);
  EXPECT_EQ(store.get("a"), "old");
  EXPECT_EQ(copies.aside, std::vector<std::string>{"{\"a\":"});
  EXPECT_EQ(store.set_aside().size(), 1u);
  EXPECT_EQ(copies.newest, R"({"a":"old"})") << "the good values are the newest copy again";
}

}  // namespace
