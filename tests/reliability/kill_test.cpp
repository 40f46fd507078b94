// The game killed with SIGKILL at random moments of play and of its purchases, hundreds of
// times, each next start on the same data folder: every start must find a whole record that
// decodes, no older than the last save that reached the disk, so the progress adds up.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "player/game_global.hpp"
#include "player/player_data.hpp"
#include "player/record_json.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {

// Where a save stands: its time of last presence and the sum of its levels. A later save is
// never behind an earlier one in either.
struct Progress {
  long long ticks = -1;
  long levels = -1;
  bool at_least(const Progress& o) const { return ticks >= o.ticks && levels >= o.levels; }
  std::string text() const { return std::to_string(ticks) + " " + std::to_string(levels); }
};

Progress read_progress(std::istringstream& in) {
  Progress p;
  in >> p.ticks >> p.levels;
  return p;
}

// The task panel's way to the technology the current task asks for, bought twice, the area
// raised when it can be, the reward claimed: over and over, so the saves of purchases come
// thick and fast among the game's own every five seconds.
std::string purchase_script() {
  std::string script = "0.2 click 点击进入游戏按钮\n";
  const char* cycle[] = {"任务未完成",   "未完成",           "科技升级按钮", "科技升级按钮",
                         "区域升级按钮", "科技面板关闭按钮", "任务完成",     "完成"};
  for (int round = 0; round < 400; ++round)
    for (int i = 0; i < 8; ++i)
      script += std::to_string(0.5 + round + i * 0.1) + " click " + cycle[i] + "\n";
  return script;
}

// A returning player with money for every purchase, so that the runs buy from the first.
void store_rich_player(const fs::path& data) {
  PlayerData record;
  record.Init();
  record.新手引导已完成 = true;
  record.金币(1e15);
  record.离线时间 = player::DateTime::UtcNow();
  fs::create_directories(data);
  std::ofstream(data / "prefs.json") << nlohmann::json{
      {std::string(GameGlobal::kRecordKey),
       player::encode_record(record)}}.dump();
}

struct Lane {
  fs::path data;
  fs::path script;
  unsigned seed;
  int kills = 0;
  int saves = 0;
  int backups_read = 0;  // starts after a kill between the store's two renames
  Progress first, last_saved;
  std::vector<std::string> faults;
};

// One child's life: checks what it found at start, reads its saves until the random moment,
// kills it.
void one_life(Lane& lane, std::mt19937& random) {
  test::ChildProcess child(
      COCOA_SAVE_REPORTER,
      {"run", "--headless", "--seconds", "100000", "--dt", "0.1", "--script", lane.script.string(),
       "--data-dir", lane.data.string(), "--log-level", "off"});
  auto fault = [&](const std::string& what) {
    lane.faults.push_back("kill " + std::to_string(lane.kills) + ": " + what);
  };
  std::string line;
  // The store's own words on what it found (a backup read) come before.
  while (child.read_line(line, 120'000) && line.rfind("start ", 0) != 0)
    if (line.find("preferences restored from") != std::string::npos) ++lane.backups_read;
  if (line.rfind("start ", 0) != 0) return fault("no start line");
  std::istringstream start(line);
  std::string word, kind;
  start >> word >> kind;
  if (kind == "none" || kind == "unreadable") return fault("start found: " + line);
  start.str(line.substr(6));
  const Progress found = read_progress(start);
  std::string aside;
  start >> aside;
  if (aside != "0") fault("the preference file was unreadable: " + line);
  if (!found.at_least(lane.last_saved))
    fault("start found " + found.text() + ", older than the last save " + lane.last_saved.text());
  if (lane.first.ticks < 0) lane.first = found;

  auto on_line = [&](const std::string& text) {
    if (text.rfind("saved ", 0) != 0) return false;
    std::istringstream in(text.substr(6));
    const Progress saved = read_progress(in);
    if (!saved.at_least(lane.last_saved))
      fault("a save went back: " + saved.text() + " after " + lane.last_saved.text());
    lane.last_saved = saved;
    ++lane.saves;
    return true;
  };
  // Death comes during start-up (one life in four) or during play, where the saves of the
  // purchases and of the clock come several a second.
  if (random() % 4 != 0) {
    while (child.read_line(line, 120'000) && !on_line(line)) {
    }
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 1500);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !child.read_line(line, static_cast<int>(left.count()))) break;
    on_line(line);
  }
  const int status = child.kill();
  if (!WIFSIGNALED(status)) fault("the game ended by itself, status " + std::to_string(status));
  // Lines written before the kill still count as saves that reached the disk.
  while (child.read_line(line, 5'000)) on_line(line);
  ++lane.kills;
}

TEST(Kill, EveryStartAfterASigkillFindsAWholeRecordNoOlderThanTheLastSave) {
  const test::TestFolder root("cocoa-kill");
  constexpr int kLanes = 10;
  constexpr int kLivesPerLane = 30;
  std::vector<Lane> lanes(kLanes);
  std::vector<std::thread> threads;
  for (int i = 0; i < kLanes; ++i) {
    Lane& lane = lanes[static_cast<std::size_t>(i)];
    lane.data = root / ("lane" + std::to_string(i));
    lane.script = root / ("script" + std::to_string(i) + ".txt");
    lane.seed = 1000u + static_cast<unsigned>(i);
    store_rich_player(lane.data);
    std::ofstream(lane.script) << purchase_script();
    threads.emplace_back([&lane] {
      std::mt19937 random(lane.seed);
      for (int life = 0; life < kLivesPerLane; ++life) one_life(lane, random);
    });
  }
  for (auto& t : threads) t.join();
  int kills = 0, saves = 0, backups = 0;
  for (const Lane& lane : lanes) {
    kills += lane.kills;
    saves += lane.saves;
    backups += lane.backups_read;
  }
  std::printf("%d kills, %d saves seen on disk, %d starts on the backup file\n", kills, saves,
              backups);

  for (const Lane& lane : lanes) {
    SCOPED_TRACE(lane.data.string());
    EXPECT_EQ(lane.kills, kLivesPerLane);
    for (const auto& f : lane.faults) ADD_FAILURE() << f;
    // The lives added up: purchases and later stamps survived the kills.
    EXPECT_GT(lane.saves, 0);
    EXPECT_GT(lane.last_saved.levels, lane.first.levels);
    EXPECT_GT(lane.last_saved.ticks, lane.first.ticks);
  }
}

}  // namespace
