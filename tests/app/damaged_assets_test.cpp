// The game on damaged copies of its own assets, as a user runs it: `check` tells every kind of
// asset the game loads, and a damage that the world or the screens would trip on ends the
// start of `run` and `play` with check's own lines and exit 1, before anything of a run has
// happened (no record stored, no picture taken).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/run_binary.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using test::run_binary;

namespace {

void replace_in(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = test::file_text(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void truncate_half(const fs::path& file) {
  const std::string text = test::file_text(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}

// Cut at the end of the line at the middle, so that every row left reads.
void truncate_half_at_a_line(const fs::path& file) {
  const std::string text = test::file_text(file);
  test::write_file(file, text.substr(0, text.find('\n', text.size() / 2) + 1));
}

// A byte string put into the middle of the file's text, inside a row.
void insert_bytes(const fs::path& file, const std::string& bytes) {
  std::string text = test::file_text(file);
  text.insert(text.find('\t', text.size() / 2) + 1, bytes);
  test::write_file(file, text);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DamagedAssets : public ::testing::Test {
 protected:
  // A fresh copy of the shipped assets.
  fs::path assets() {
    fs::remove_all(dir_ / "assets");
    fs::remove_all(dir_ / "data");
    fs::copy(COCOA_ASSETS, dir_ / "assets", fs::copy_options::recursive);
    return dir_ / "assets";
  }
  std::string common() const {
    return " --assets " + (dir_ / "assets").string() + " --data-dir " + (dir_ / "data").string();
  }

  test::TestFolder dir_{"cocoa-damaged"};
};

TEST_F(DamagedAssets, CheckTellsEveryKindAndTheGameStartsOnlyOnWhatItsScreensAndWorldCanTake) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* check_says;
    bool stops_the_start;
  };
  const Case cases[] = {
      {"a panel missing", [](auto& a) { fs::remove(a / "UI/hud.json"); }, "UI/hud", true},
      {"a component renamed",
       [](auto& a) { replace_in(a / "UI/hud.json", "\"金币文本\"", "\"金币文字\""); }, "金币文本",
       true},
      {"a truncated view", [](auto& a) { truncate_half(a / "UI/main_view.json"); },
       "UI/main_view.json", true},
      {"a scene reference gone",
       [](auto& a) {
         replace_in(a / "Scenes/factory/game.json", "\"/货车/交付区/货车交付点\"", "\"/货车/无\"");
       },
       "no object at \"/货车/无\"", true},
      {"an animation damaged", [](auto& a) { truncate_half(a / "Animations/叉车.json"); },
       "Animations/叉车", true},
      {"the animation folder gone", [](auto& a) { fs::remove_all(a / "Animations"); },
       "no resource \"Animations/", true},
      {"a table row broken",
       [](auto& a) { replace_in(a / "Data/任务配置.txt", "\tcoin\t", "\tcoin\tlots"); },
       "Data/任务配置.txt", true},
      {"the production table cut in half",
       [](auto& a) { truncate_half(a / "Data/生产配置表.txt"); }, "Data/生产配置表.txt", true},
      {"the production table cut at a line",
       [](auto& a) { truncate_half_at_a_line(a / "Data/生产配置表.txt"); },
       " has no row ", true},
      {"a table missing", [](auto& a) { fs::remove(a / "Data/任务配置.txt"); }, "Data/任务配置.txt",
       true},
      {"a table with wrong rows",
       [](auto& a) { replace_in(a / "Data/生产配置表.txt", "\t生产线2\t", "\t生产线9\t"); },
       "\"生产线9\" is not a technology", true},
      {"NUL bytes in a table",
       [](auto& a) { insert_bytes(a / "Data/生产配置表.txt", std::string("\0\0", 2)); },
       "Data/生产配置表.txt", true},
      {"bad UTF-8 in a table", [](auto& a) { insert_bytes(a / "Data/任务配置.txt", "\xff\xfe"); },
       "Data/任务配置.txt", true},
      {"a table of 200 MB", [](auto& a) { fs::resize_file(a / "Data/生产配置表.txt", 200u << 20); },
       "Data/生产配置表", true},
      {"a table that links out of the assets",
       [](auto& a) {
         const auto outside = a.parent_path() / "outside.txt";
         fs::copy_file(a / "Data/任务配置.txt", outside, fs::copy_options::overwrite_existing);
         fs::remove(a / "Data/任务配置.txt");
         fs::create_symlink(outside, a / "Data/任务配置.txt");
       },
       "Data/任务配置", true},
      {"a template damaged", [](auto& a) { truncate_half(a / "Prefab/加钱特效.json"); },
       "Prefab/加钱特效", true},
      {"a sound damaged", [](auto& a) { truncate_half(a / "Audio/click.wav"); }, "sound \"click\"",
       false},
      {"the strings damaged", [](auto& a) { truncate_half(a / "Data/语言_英文.xml"); },
       "Data/语言_英文.xml", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(assets());
    const auto check = run_binary("check" + common());
    EXPECT_EQ(check.code, 1) << check.output;
    EXPECT_NE(check.output.find(c.check_says), std::string::npos) << check.output;

    // A returning player's folder: nothing of it may change when the start is refused.
    fs::create_directories(dir_ / "data");
    const std::string prefs = test::file_text(COCOA_TEST_FIXTURES "/saves/rich_prefs.json");
    test::write_file(dir_ / "data/prefs.json", prefs);
    const auto run = run_binary("run --headless --seconds 2" + common());
    if (!c.stops_the_start) {
      EXPECT_EQ(run.code, 0) << run.output;
      continue;
    }
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("the game cannot start: its assets have"), std::string::npos)
        << run.output;
    // Every problem the start tells is one of check's lines, word for word.
    const auto told = lines_of(check.output);
    for (const auto& line : lines_of(run.output)) {
      const auto at = line.find(" error ");
      if (at == std::string::npos || line.find("the game cannot start") != std::string::npos)
        continue;
      const std::string problem = line.substr(at + 7);
      EXPECT_NE(std::find(told.begin(), told.end(), problem), told.end()) << problem;
    }
    EXPECT_EQ(test::file_text(dir_ / "data/prefs.json"), prefs) << "the record was touched";
    EXPECT_FALSE(fs::exists(dir_ / "data/prefs.json.bak")) << "the record was stored";
  }
}

// The simulator starts only on what the game would.
TEST_F(DamagedAssets, SimulateEndsItsStartToo) {
  truncate_half_at_a_line(assets() / "Data/生产配置表.txt");
  const auto simulate = run_binary("simulate --hours 1" + common());
  EXPECT_EQ(simulate.code, 1) << simulate.output;
  EXPECT_NE(simulate.output.find("the game cannot start"), std::string::npos) << simulate.output;
}

// The window's start is the same: it ends before the first frame, with no picture.
TEST_F(DamagedAssets, PlayEndsItsStartToo) {
  fs::remove(assets() / "UI/hud.json");
  const fs::path shot = dir_ / "shot.png";
  const auto play = run_binary("play --screenshot " + shot.string() + common(),
                               "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(play.code, 1) << play.output;
  EXPECT_NE(play.output.find("the game cannot start"), std::string::npos) << play.output;
  EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
