// `save export` and `save import` as a user runs them, on data folders of their own.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/save_file.hpp"
#include "player/player_data.hpp"
#include "player/record_json.hpp"
#include "tests/app/run_binary.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/records.hpp"

namespace fs = std::filesystem;
using test::run_binary;

namespace {

// Gives each test a scratch folder of its own, in which named subfolders serve as the game's data
// folders. A test writes a prefs.json with store, runs the real binary on the folder, and then
// reads the file back with stored or compares its bytes. Nothing is shared between tests, as the
// framework builds a new fixture for each.
class Save : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "from"); }

  fs::path data(const char* name) const { return dir_ / name; }
  // Replaces the whole prefs.json, so keys from an earlier call are gone, while other files in the
  // folder stay. The stream is a temporary that closes at the end of its statement, so the text is
  // on disk before the binary is started.
  void store(const char* name, const nlohmann::json& values) const {
    fs::create_directories(data(name));
    std::ofstream(data(name) / "prefs.json") << values.dump();
  }
  // Text that is not JSON throws here and so fails the test.
  nlohmann::json stored(const char* name) const {
    return nlohmann::json::parse(test::file_text(data(name) / "prefs.json"));
  }
  // The paths go to the shell without quotes, so the file's name must hold no space. A test that
  // wants one calls run_binary itself and adds the quotes.
  test::Outcome save(const std::string& action, const fs::path& file, const char* name) const {
    return run_binary("save " + action + " " + file.string() + " --data-dir " +
                      data(name).string());
  }

  test::TestFolder dir_{"cocoa-save"};
};

TEST_F(Save, ExportedRecordImportsIntoAnotherFolderAndEachImportKeepsTheOneItReplaces) {
  const std::string first = test::record_with_money(1234), second = test::record_with_money(99);
  // The key "other" is no part of the saved game. It shows that an export takes the record alone:
  // it does not turn up in the folders imported into.
  store("from", {{"moppnlgd", first}, {"other", "kept"}});
  const fs::path file = dir_ / "my save.json";
  auto r = run_binary("save export '" + file.string() + "' --data-dir " + data("from").string());
  ASSERT_EQ(r.code, 0) << r.output;
  const auto envelope = nlohmann::json::parse(test::file_text(file));
  EXPECT_EQ(envelope["format"], "cocoa-factory-save");
  EXPECT_EQ(envelope["version"], 1);
  // The record travels as a string inside the JSON, not as nested JSON, so it can be compared
  // character for character.
  EXPECT_EQ(envelope["record"], first);

  // Number 0 is taken already, so the record replaced here must go to number 1 and leave the older
  // backup as it is.
  store("to", {{"moppnlgd", second}, {"moppnlgd.before_import.0", "an older backup"}});
  r = run_binary("save import '" + file.string() + "' --data-dir " + data("to").string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("moppnlgd.before_import.1"), std::string::npos) << r.output;
  auto values = stored("to");
  EXPECT_EQ(values["moppnlgd"], first);
  EXPECT_EQ(values["moppnlgd.last_good"], first);
  EXPECT_EQ(values["moppnlgd.before_import.0"], "an older backup");
  EXPECT_EQ(values["moppnlgd.before_import.1"], second);

  // Into a folder that has never played: nothing to keep, the folder is made.
  r = run_binary("save import '" + file.string() + "' --data-dir " + data("new").string());
  ASSERT_EQ(r.code, 0) << r.output;
  values = stored("new");
  EXPECT_EQ(values["moppnlgd"], first);
  // The two keys are the record and its last good copy. A backup would make three, but there was
  // no record to replace.
  EXPECT_EQ(values.size(), 2u) << values.dump();
}

// A game moves from one device to another as a line of text: the code that `save code` prints
// (or that the page hands out) goes in as the command's argument, as a file that holds it, or
// as the page's link; a damaged one changes nothing.
TEST_F(Save, ATransferCodeCarriesTheGameIntoAnotherFolderAndADamagedOneChangesNothing) {
  const std::string record = test::record_with_money(4242);
  store("from", {{"moppnlgd", record}});
  auto r = run_binary("save code --data-dir " + data("from").string());
  ASSERT_EQ(r.code, 0) << r.output;
  // Takes the text up to the first line break as the code; the check of the whole output below
  // then proves that nothing else was printed.
  const std::string code = r.output.substr(0, r.output.find('\n'));
  ASSERT_TRUE(code.starts_with("CF1.")) << r.output;
  EXPECT_EQ(r.output, code + "\n") << "the code alone";

  // The file holds more than the code, a link before it and a line break after it, and the import
  // has to find the code within.
  std::ofstream(dir_ / "code.txt") << "https://example.org/cocoa/#transfer=" << code << "\n";
  for (const std::string& given : {code, (dir_ / "code.txt").string()}) {
    // Starts each round from a fresh file, so that the replaced record is number 0 both times.
    store("to", {{"moppnlgd", test::record_with_money(1)}});
    r = run_binary("save import " + given + " --data-dir " + data("to").string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(stored("to")["moppnlgd"], record) << given;
    EXPECT_EQ(stored("to")["moppnlgd.before_import.0"], test::record_with_money(1)) << given;
  }

  std::string damaged = code;
  // Changes one character in the middle. The choice between x and y makes sure that it differs
  // from the one that was there, whatever the code holds.
  damaged[code.size() / 2] = damaged[code.size() / 2] == 'x' ? 'y' : 'x';
  // The first four characters, "CF1.", carry the version. The second row swaps them for "CF7." and
  // keeps the rest, so only the version can be the reason for the refusal.
  const std::pair<std::string, const char*> refused[] = {
      {damaged, "the transfer code: a damaged transfer code"},
      {"CF7." + code.substr(4), "a version this game does not read"},
  };
  for (const auto& [given, reason] : refused) {
    // The folder still holds the game imported in the last round above, so there is something to
    // lose. The file is compared as bytes, so even a rewrite with the same values in another
    // layout would show.
    const auto before = test::file_text(data("to") / "prefs.json");
    r = run_binary("save import " + given + " --data-dir " + data("to").string());
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("nothing changed"), std::string::npos) << r.output;
    EXPECT_EQ(test::file_text(data("to") / "prefs.json"), before);
  }
}

TEST_F(Save, ExportRefusesAFolderWithoutAReadableRecord) {
  // The text breaks off after the first key, so it is not JSON. The other two folders lack a
  // record in different ways: "empty" has a prefs.json without the key, and "never-played" does
  // not exist at all.
  store("unreadable", {{"moppnlgd", "{\"金币\": "}});
  store("empty", {{"other", "x"}});
  for (const char* name : {"unreadable", "empty", "never-played"}) {
    const auto file = dir_ / (std::string(name) + ".json");
    auto r = save("export", file, name);
    EXPECT_EQ(r.code, 1) << name;
    EXPECT_EQ(r.output.rfind("cocoa-factory: ", 0), 0u) << r.output;
    // The first line break is also the last character, so the output is exactly one line. The
    // check of the prefix before it rules out an empty output.
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_FALSE(fs::exists(file)) << name;
  }
}

// What the next start would play on is what an export carries: the last good copy when the
// stored text does not decode.
TEST_F(Save, ExportOfAnUnreadableRecordCarriesItsLastGoodCopyAndSaysSo) {
  const std::string good = test::record_with_money(4321);
  store("from", {{"moppnlgd", "{\"金币\": "}, {"moppnlgd.last_good", good}});
  const fs::path file = dir_ / "rescued.json";
  auto r = save("export", file, "from");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("last good copy, moppnlgd.last_good"), std::string::npos) << r.output;
  EXPECT_EQ(nlohmann::json::parse(test::file_text(file))["record"], good);

  // Here the copy is of no use either: "[1]" is JSON, but an array and not a record. With nothing
  // left to fall back on, the export fails and leaves no file behind.
  store("from", {{"moppnlgd", "{\"金币\": "}, {"moppnlgd.last_good", "[1]"}});
  r = save("export", dir_ / "none.json", "from");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("no readable moppnlgd.last_good"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "none.json"));
}

// The running game's next save would write over an import, so none is done while it runs, and
// a second game on the folder is warned; a game that was killed holds nothing.
TEST_F(Save, WhileTheGameRunsOnTheFolderImportIsRefusedAndASecondGameWarnedNotOnceItIsGone) {
  const std::string imported = test::record_with_money(2468);
  store("from", {{"moppnlgd", imported}});
  const fs::path file = dir_ / "save.json";
  ASSERT_EQ(save("export", file, "from").code, 0);

  // The long run keeps the game alive until the test kills it, and the info level makes it print
  // the line that the loop below waits for.
  test::ChildProcess game(COCOA_BINARY, {"run", "--headless", "--seconds", "100000", "--log-level",
                                         "info", "--data-dir", data("to").string()});
  std::string line;
  // Waits until the game has started, because an import tried earlier could get in before the
  // folder is locked. The loop also ends when the output does, and the assertion after it tells
  // the two apart.
  while (game.read_line(line) && line.find("存在qiaokeli") == std::string::npos) {
  }
  ASSERT_NE(line.find("存在qiaokeli"), std::string::npos) << "the game did not start";
  auto r = save("import", file, "to");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("the game is running on " + data("to").string() + " (process " +
                          std::to_string(game.pid()) + ")"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
  const std::string warning = "another cocoa-factory (process " + std::to_string(game.pid()) +
                              ") runs on " + data("to").string();
  // Unlike the import, a second game is only warned and not turned away, so the test looks for the
  // warning and leaves the exit code alone.
  r = run_binary("run --headless --seconds 1 --data-dir " + data("to").string());
  EXPECT_NE(r.output.find(warning), std::string::npos) << r.output;

  // From here on, whatever the killed game left in the folder must not pass for a running one: the
  // import goes through, and the next game starts without the warning.
  game.kill();
  r = save("import", file, "to");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(stored("to")["moppnlgd"], imported);
  r = run_binary("run --headless --seconds 1 --data-dir " + data("to").string());
  EXPECT_EQ(r.output.find("another cocoa-factory"), std::string::npos) << r.output;
}

TEST_F(Save, ImportRefusesDamagedOrForeignFilesAndChangesNothing) {
  const std::string current = test::record_with_money(5);
  const std::string good = test::record_with_money(777);
  const std::string undecodable = "[1, 2]";
  // Takes each field by itself, so that a row can spoil one and keep the others sound.
  auto envelope = [](const std::string& format, int version, const std::string& record,
                     const std::string& crc) {
    return nlohmann::json{
        {"format", format}, {"version", version}, {"crc32", crc}, {"record", record}}
        .dump();
  };
  const std::string good_crc = fmt::format("{:08x}", app::crc32(good));
  std::string flipped = good;
  // Turns the first 777 in the text into 877. The result is still a readable record, so only the
  // checksum can tell that it was changed.
  flipped[flipped.find("777")] = '8';
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The rows get further and further into the reader: JSON, the format's name, the version, the
  // checksum, the record's form and last its sense. The final two carry a correct checksum for
  // their own text, as they would otherwise be refused one step too early.
  const Case cases[] = {
      {"not json", "PK\x03\x04 a zip", "not a save file"},
      {"foreign", R"({"format": "other-game", "record": "{}"})", "not a save file"},
      {"newer", envelope("cocoa-factory-save", 2, good, good_crc), "version"},
      {"damaged", envelope("cocoa-factory-save", 1, flipped, good_crc), "checksum"},
      {"no checksum", R"({"format": "cocoa-factory-save", "version": 1, "record": "{}"})",
       "damaged"},
      {"not a record",
       envelope("cocoa-factory-save", 1, undecodable,
                fmt::format("{:08x}", app::crc32(undecodable))),
       "cannot be read"},
      {"makes no sense",
       envelope("cocoa-factory-save", 1, R"({"金币":-5.0})",
                fmt::format("{:08x}", app::crc32(R"({"金币":-5.0})"))),
       "makes no sense: its money (-5)"},
  };
  for (const auto& c : cases) {
    store("to", {{"moppnlgd", current}});
    const auto before = test::file_text(data("to") / "prefs.json");
    const auto file = dir_ / "in.json";
    // All rows write to the same name, so the file is cut to nothing first; it is binary so that
    // the bytes go out as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    auto r = save("import", file, "to");
    EXPECT_EQ(r.code, 1) << c.name << ": " << r.output;
    EXPECT_EQ(r.output.rfind("cocoa-factory: " + file.string() + ": ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << ": " << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_EQ(test::file_text(data("to") / "prefs.json"), before) << c.name;
    // The one entry is prefs.json, so a lock or a temporary file left behind by the refused import
    // would fail the test.
    EXPECT_EQ(std::distance(fs::directory_iterator(data("to")), fs::directory_iterator{}), 1)
        << c.name << ": the folder gained files";
  }
  auto r = save("import", dir_ / "missing.json", "to");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot read"), std::string::npos) << r.output;
}

// An export may run beside a game that saves several times a second: it reads what is on disk
// and writes nothing in the folder, even when a file there cannot be read.
TEST_F(Save, ExportChangesNothingInTheFolderAndReadsTheBackupOfADamagedFile) {
  const std::string good = test::record_with_money(2020);
  store("from", {{"moppnlgd", "{}"}});
  std::ofstream(data("from") / "prefs.json.bak") << nlohmann::json{{"moppnlgd", good}}.dump();
  // Cuts the main file off in the middle of a string, which leaves the backup written above as the
  // only text that can be read.
  std::ofstream(data("from") / "prefs.json", std::ios::trunc) << "{\"moppnlgd\": \"tor";
  // Joins each file's name with its contents, so a file that is added, removed or changed shows up
  // as a difference. The entries are sorted because a directory is walked in no fixed order.
  auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data("from")))
      names.push_back(e.path().filename().string() + " " + test::file_text(e.path()));
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = listing();
  auto r = save("export", dir_ / "out.json", "from");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("read from " + (data("from") / "prefs.json.bak").string()),
            std::string::npos)
      << r.output;
  EXPECT_EQ(nlohmann::json::parse(test::file_text(dir_ / "out.json"))["record"], good);
  EXPECT_EQ(listing(), before);
}

// What a command writes goes to a new name or over a regular file; a link, a FIFO or a device
// in its place is refused and left as it is.
TEST_F(Save, ExportRefusesAnOutputPathThatIsNotARegularFile) {
  store("from", {{"moppnlgd", test::record_with_money(1)}});
  std::ofstream(dir_ / "victim") << "precious";
  fs::create_symlink(dir_ / "victim", dir_ / "link.json");
  // To open a FIFO for writing waits for a reader, and there is none here. The export must
  // therefore look at what the path is before it opens it, or this test would hang.
  ASSERT_EQ(::mkfifo((dir_ / "fifo.json").c_str(), 0644), 0);
  for (const char* name : {"link.json", "fifo.json"}) {
    auto r = save("export", dir_ / name, "from");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("the game writes a regular file or a new name"), std::string::npos)
        << r.output;
  }
  // Writing through the link would have changed this file, and replacing the link would have
  // turned it into a regular one, so both are checked.
  EXPECT_EQ(test::file_text(dir_ / "victim"), "precious");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo.json"));
}

TEST_F(Save, ImportRefusesAFifoADirectoryAndAnOversizedFileWithoutWaiting) {
  const std::string current = test::record_with_money(5);
  store("to", {{"moppnlgd", current}});
  const auto before = test::file_text(data("to") / "prefs.json");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.json").c_str(), 0644), 0);  // no writer: an open would block
  fs::create_directory(dir_ / "folder.json");
  // One byte more than the limit, the smallest size that must be refused. The number in the
  // expected message is written out, so it has to change together with kMaxSaveFileBytes.
  std::ofstream(dir_ / "huge.json") << std::string(app::kMaxSaveFileBytes + 1, ' ');
  const std::pair<const char*, const char*> cases[] = {
      {"fifo.json", "a FIFO, not a regular file"},
      {"folder.json", "a directory, not a regular file"},
      {"huge.json", "more than the 1048576 this game reads"},
  };
  for (const auto& [name, message] : cases) {
    auto r = save("import", dir_ / name, "to");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    EXPECT_EQ(test::file_text(data("to") / "prefs.json"), before) << name;
  }
}

// Imports keep what they replace, the latest few: a folder imported into every day does not
// grow for good.
TEST_F(Save, ImportsKeepTheLatestFiveRecordsTheyReplaced) {
  // Import i replaces record i - 1 and keeps it under the number i - 1, so seven imports use the
  // numbers 0 to 6. The latest five are 2 to 6: the numbers go on counting and are not used again
  // when the oldest are dropped.
  store("to", {{"moppnlgd", test::record_with_money(0)}});
  for (int i = 1; i <= 7; ++i) {
    store("from", {{"moppnlgd", test::record_with_money(i)}});
    ASSERT_EQ(save("export", dir_ / "save.json", "from").code, 0);
    auto r = save("import", dir_ / "save.json", "to");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("moppnlgd.before_import." + std::to_string(i - 1)), std::string::npos)
        << r.output;
  }
  const auto values = stored("to");
  std::vector<std::string> kept;
  for (const auto& [key, value] : values.items())
    if (key.starts_with("moppnlgd.before_import.")) kept.push_back(key);
  // The keys come out in the order of their text, which matches the order of the numbers only
  // while they have one digit. With ten or more, "10" would come before "2".
  EXPECT_EQ(kept, (std::vector<std::string>{"moppnlgd.before_import.2", "moppnlgd.before_import.3",
                                            "moppnlgd.before_import.4", "moppnlgd.before_import.5",
                                            "moppnlgd.before_import.6"}));
  // The newest backup holds the money of the sixth import, as the record of the seventh is the
  // current one.
  EXPECT_EQ(values["moppnlgd.before_import.6"], test::record_with_money(6));
}

// The lock is the folder's own: a link in the place of the process id's file is neither written
// nor followed, and an import still tells whether a game runs.
TEST_F(Save, AnIdFileThatIsNotTheGamesOwnIsLeftAloneAndTheFolderStillLocked) {
  store("from", {{"moppnlgd", test::record_with_money(3)}});
  ASSERT_EQ(save("export", dir_ / "save.json", "from").code, 0);
  store("to", {{"moppnlgd", test::record_with_money(4)}});
  std::ofstream(dir_ / "victim") << "precious";
  // The link is in place before the game starts, so the game finds it where it would write its
  // process id.
  fs::create_symlink(dir_ / "victim", data("to") / "cocoa-factory.lock");

  test::ChildProcess game(COCOA_BINARY, {"run", "--headless", "--seconds", "100000", "--log-level",
                                         "info", "--data-dir", data("to").string()});
  // Collects what the game prints before the line that marks its start, since the warning about
  // the id has to come by then.
  std::string line, told;
  while (game.read_line(line) && line.find("存在qiaokeli") == std::string::npos) told += line;
  EXPECT_NE(told.find("the data folder is locked, but its process id is not written"),
            std::string::npos)
      << told;
  auto r = save("import", dir_ / "save.json", "to");
  EXPECT_EQ(r.code, 1) << r.output;
  // The text looked for ends at the folder's name: with no id written, the import cannot be
  // expected to name the process.
  EXPECT_NE(r.output.find("the game is running on " + data("to").string()), std::string::npos)
      << r.output;
  game.kill();

  r = save("import", dir_ / "save.json", "to");
  EXPECT_EQ(r.code, 0) << r.output;
  // Checked at the very end, so this covers the game, the refused import and the one that went
  // through.
  EXPECT_EQ(test::file_text(dir_ / "victim"), "precious");
  EXPECT_TRUE(fs::is_symlink(data("to") / "cocoa-factory.lock"));
}

// Removing the lock's file while a game runs lets no import in beside it: the game's next save
// would replace the imported record.
TEST_F(Save, RemovingTheLockFileAdmitsNoSecondWriter) {
  store("from", {{"moppnlgd", test::record_with_money(777)}});
  ASSERT_EQ(save("export", dir_ / "save.json", "from").code, 0);
  test::ChildProcess game(COCOA_BINARY, {"run", "--headless", "--seconds", "100000", "--log-level",
                                         "info", "--data-dir", data("to").string()});
  std::string line;
  // The lock's file exists only once the game has set it up, so the test waits for the start
  // before it removes it.
  while (game.read_line(line) && line.find("存在qiaokeli") == std::string::npos) {
  }
  ASSERT_TRUE(fs::remove(data("to") / "cocoa-factory.lock"));
  // The refusal must rest on something other than that file's name, as the name is gone by now.
  const auto r = save("import", dir_ / "save.json", "to");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("the game is running on"), std::string::npos) << r.output;
  const auto second = run_binary("run --headless --seconds 1 --data-dir " + data("to").string());
  EXPECT_NE(second.output.find("another cocoa-factory"), std::string::npos) << second.output;
}

// A checksum proves the text came through whole, not that it is a record: "{}" goes in as a new
// player's technologies, said on the line, and a level above the tables' top comes down to it.
TEST_F(Save, ImportPutsRightWhatARecordLacksAndSaysSo) {
  store("from", {{"moppnlgd", "{}"}});
  ASSERT_EQ(save("export", dir_ / "save.json", "from").code, 0);
  auto r = save("import", dir_ / "save.json", "to");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("put right: it lacked the technology \"种植区\""), std::string::npos)
      << r.output;
  auto imported = player::decode_record(stored("to")["moppnlgd"].get<std::string>(), nullptr);
  ASSERT_TRUE(imported);
  // What Init gives a new player is the measure for the technologies, so the test need not list
  // them and follows the tables when they change.
  PlayerData fresh;
  fresh.Init();
  EXPECT_EQ(imported->科技数据, fresh.科技数据);
  // The last good copy holds the text as put right, so falling back on it later does not bring the
  // gaps back.
  EXPECT_EQ(stored("to")["moppnlgd.last_good"], stored("to")["moppnlgd"]);

  // A sound record goes in byte for byte.
  const std::string sound = test::record_with_money(31);
  store("from", {{"moppnlgd", sound}});
  ASSERT_EQ(save("export", dir_ / "save.json", "from").code, 0);
  r = save("import", dir_ / "save.json", "to");
  ASSERT_EQ(r.code, 0) << r.output;
  // No notice may appear when nothing was changed, and the comparison after it shows that the
  // record was not even written out anew.
  EXPECT_EQ(r.output.find("put right"), std::string::npos) << r.output;
  EXPECT_EQ(stored("to")["moppnlgd"], sound);
}

// What the next start would play on: a stored record that makes no sense is passed over for
// its last good copy.
TEST_F(Save, ExportOfARecordThatMakesNoSenseCarriesItsLastGoodCopy) {
  const std::string good = test::record_with_money(88);
  // Money of -1 decodes well but fails the check for sense, a later step than the one that stops
  // text broken off in the middle. Both lead to the same fallback.
  store("from", {{"moppnlgd", R"({"金币":-1.0})"}, {"moppnlgd.last_good", good}});
  auto r = save("export", dir_ / "out.json", "from");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("makes no sense"), std::string::npos) << r.output;
  EXPECT_EQ(nlohmann::json::parse(test::file_text(dir_ / "out.json"))["record"], good);
}

TEST_F(Save, ImportIntoAFolderThatCannotBeWrittenFails) {
  store("from", {{"moppnlgd", test::record_with_money(1)}});
  const fs::path file = dir_ / "save.json";
  ASSERT_EQ(save("export", file, "from").code, 0);
  // A path below a plain file can never become a folder, whoever runs the test. Taking away the
  // permission to write would not stop root.
  std::ofstream(dir_ / "plain-file") << "x";
  auto r = run_binary("save import " + file.string() + " --data-dir " +
                      (dir_ / "plain-file" / "data").string());
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot save into"), std::string::npos) << r.output;
}

}  // namespace
