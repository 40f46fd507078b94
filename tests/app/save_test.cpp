// `save export` and `save import` as a user runs them, on data folders of their own.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/save_file.hpp"
#include "player/player_data.hpp"
#include "player/record_json.hpp"
#include "tests/app/run_binary.hpp"
#include "tests/support/child_process.hpp"

namespace fs = std::filesystem;
using test::run_binary;

namespace {

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string record_with_money(double money) {
  PlayerData record;
  record.Init();
  record.金币(money);
  return player::encode_record(record);
}

class Save : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::fresh_test_folder("cocoa-save");
    fs::create_directories(dir_ / "from");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path data(const char* name) const { return dir_ / name; }
  void store(const char* name, const nlohmann::json& values) const {
    fs::create_directories(data(name));
    std::ofstream(data(name) / "prefs.json") << values.dump();
  }
  nlohmann::json stored(const char* name) const {
    return nlohmann::json::parse(read(data(name) / "prefs.json"));
  }
  test::Outcome save(const std::string& action, const fs::path& file, const char* name) const {
    return run_binary("save " + action + " " + file.string() + " --data-dir " +
                      data(name).string());
  }

  fs::path dir_;
};

TEST_F(Save, ExportedRecordImportsIntoAnotherFolderAndEachImportKeepsTheOneItReplaces) {
  const std::string first = record_with_money(1234), second = record_with_money(99);
  store("from", {{"moppnlgd", first}, {"other", "kept"}});
  const fs::path file = dir_ / "my save.json";
  auto r = run_binary("save export '" + file.string() + "' --data-dir " + data("from").string());
  ASSERT_EQ(r.code, 0) << r.output;
  const auto envelope = nlohmann::json::parse(read(file));
  EXPECT_EQ(envelope["format"], "cocoa-factory-save");
  EXPECT_EQ(envelope["version"], 1);
  EXPECT_EQ(envelope["record"], first);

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
  EXPECT_EQ(values.size(), 2u) << values.dump();
}

TEST_F(Save, ExportRefusesAFolderWithoutAReadableRecord) {
  store("unreadable", {{"moppnlgd", "{\"金币\": "}});
  store("empty", {{"other", "x"}});
  for (const char* name : {"unreadable", "empty", "never-played"}) {
    const auto file = dir_ / (std::string(name) + ".json");
    auto r = save("export", file, name);
    EXPECT_EQ(r.code, 1) << name;
    EXPECT_EQ(r.output.rfind("cocoa-factory: ", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_FALSE(fs::exists(file)) << name;
  }
}

// What the next start would play on is what an export carries: the last good copy when the
// stored text does not decode.
TEST_F(Save, ExportOfAnUnreadableRecordCarriesItsLastGoodCopyAndSaysSo) {
  const std::string good = record_with_money(4321);
  store("from", {{"moppnlgd", "{\"金币\": "}, {"moppnlgd.last_good", good}});
  const fs::path file = dir_ / "rescued.json";
  auto r = save("export", file, "from");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("last good copy, moppnlgd.last_good"), std::string::npos) << r.output;
  EXPECT_EQ(nlohmann::json::parse(read(file))["record"], good);

  store("from", {{"moppnlgd", "{\"金币\": "}, {"moppnlgd.last_good", "[1]"}});
  r = save("export", dir_ / "none.json", "from");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("no readable moppnlgd.last_good"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "none.json"));
}

// The running game's next save would write over an import, so none is done while it runs, and
// a second game on the folder is warned; a game that was killed holds nothing.
TEST_F(Save, WhileTheGameRunsOnTheFolderImportIsRefusedAndASecondGameWarnedNotOnceItIsGone) {
  const std::string imported = record_with_money(2468);
  store("from", {{"moppnlgd", imported}});
  const fs::path file = dir_ / "save.json";
  ASSERT_EQ(save("export", file, "from").code, 0);

  test::ChildProcess game(COCOA_BINARY, {"run", "--headless", "--seconds", "100000", "--log-level",
                                         "info", "--data-dir", data("to").string()});
  std::string line;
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
  r = run_binary("run --headless --seconds 1 --data-dir " + data("to").string());
  EXPECT_NE(r.output.find(warning), std::string::npos) << r.output;

  game.kill();
  r = save("import", file, "to");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(stored("to")["moppnlgd"], imported);
  r = run_binary("run --headless --seconds 1 --data-dir " + data("to").string());
  EXPECT_EQ(r.output.find("another cocoa-factory"), std::string::npos) << r.output;
}

TEST_F(Save, ImportRefusesDamagedOrForeignFilesAndChangesNothing) {
  const std::string current = record_with_money(5);
  const std::string good = record_with_money(777);
  const std::string undecodable = "[1, 2]";
  auto envelope = [](const std::string& format, int version, const std::string& record,
                     const std::string& crc) {
    return nlohmann::json{
        {"format", format}, {"version", version}, {"crc32", crc}, {"record", record}}
        .dump();
  };
  const std::string good_crc = fmt::format("{:08x}", app::crc32(good));
  std::string flipped = good;
  flipped[flipped.find("777")] = '8';
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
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
  };
  for (const auto& c : cases) {
    store("to", {{"moppnlgd", current}});
    const auto before = read(data("to") / "prefs.json");
    const auto file = dir_ / "in.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    auto r = save("import", file, "to");
    EXPECT_EQ(r.code, 1) << c.name << ": " << r.output;
    EXPECT_EQ(r.output.rfind("cocoa-factory: " + file.string() + ": ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << ": " << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    EXPECT_EQ(read(data("to") / "prefs.json"), before) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(data("to")), fs::directory_iterator{}), 1)
        << c.name << ": the folder gained files";
  }
  auto r = save("import", dir_ / "missing.json", "to");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot read"), std::string::npos) << r.output;
}

TEST_F(Save, ImportIntoAFolderThatCannotBeWrittenFails) {
  store("from", {{"moppnlgd", record_with_money(1)}});
  const fs::path file = dir_ / "save.json";
  ASSERT_EQ(save("export", file, "from").code, 0);
  std::ofstream(dir_ / "plain-file") << "x";
  auto r = run_binary("save import " + file.string() + " --data-dir " +
                      (dir_ / "plain-file" / "data").string());
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot save into"), std::string::npos) << r.output;
}

}  // namespace
