// The data folder stops taking writes while the game plays: the log says so once, the game
// goes on with its record in memory, the last good file stays on disk, and once writes work
// again the next save lands there.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"
#include "tests/support/game_engine.hpp"

namespace fs = std::filesystem;

namespace {

constexpr float kDt = 0.1f;

// The record in the preference file on disk, as the next start would read it.
std::optional<PlayerData> record_on_disk(const fs::path& data) {
  std::ifstream in(data / "prefs.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto values = nlohmann::json::parse(text.str(), nullptr, false);
  if (!values.is_object() || !values.contains(GameGlobal::kRecordKey)) return std::nullopt;
  return player::decode_record(values[std::string(GameGlobal::kRecordKey)].get<std::string>(),
                               nullptr);
}

// Both hold for root as for anyone, where a folder's mode does not: a directory where the new
// file goes cannot be opened for writing, and under a file size limit of 1000 bytes no write of
// a record fits (as on a full disk, the file is made and the bytes do not go in).
struct Obstacle {
  const char* what;
  std::function<void(const fs::path& temp)> block;
  std::function<void(const fs::path& temp)> unblock;
};

const Obstacle kObstacles[] = {
    {"a directory in the way", [](const fs::path& temp) { fs::create_directories(temp / "x"); },
     [](const fs::path& temp) { fs::remove_all(temp); }},
    {"no room for the bytes",
     [](const fs::path&) {
       std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
       const rlimit limit{1000, RLIM_INFINITY};
       ::setrlimit(RLIMIT_FSIZE, &limit);
     },
     [](const fs::path&) {
       const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
       ::setrlimit(RLIMIT_FSIZE, &limit);
       std::signal(SIGXFSZ, SIG_DFL);
     }},
};

TEST(UnwritableDataFolder, IsReportedOnceThePlayGoesOnAndTheNextSaveLandsOnceItWorks) {
  for (const Obstacle& obstacle : kObstacles) {
    SCOPED_TRACE(obstacle.what);
    // Declared before the game, so removed after it.
    const test::TestFolder data("cocoa-unwritable");
    const fs::path temp = data / "prefs.json.tmp";
    const auto start = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1};
    auto game = test::make_game_engine(
        {.data_dir = data, .before_start = [&](auto& engine) { engine.clock().fix_utc(start); }});
    auto& engine = game->engine;
    auto& preferences = engine.preferences();
    auto run = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
        engine.step(kDt);
        preferences.flush();
      }
    };
    run(10);
    const auto before = record_on_disk(data);
    ASSERT_TRUE(before);
    ASSERT_EQ(*before, player::decode_record(*preferences.get(GameGlobal::kRecordKey), nullptr));

    obstacle.block(temp);
    run(120);  // some twenty-four saves
    EXPECT_EQ(engine.log().captured_count("cannot save preferences"), 1u);
    EXPECT_EQ(record_on_disk(data), before) << "the last good file stays";
    const auto kept = player::decode_record(*preferences.get(GameGlobal::kRecordKey), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_GT(kept->离线时间.ticks(), before->离线时间.ticks()) << "the game saves on in memory";
    EXPECT_EQ(GameGlobal::当前角色().离线时间, kept->离线时间);

    obstacle.unblock(temp);
    run(6);
    const auto after = record_on_disk(data);
    ASSERT_TRUE(after);
    EXPECT_GT(after->离线时间.ticks(), kept->离线时间.ticks());
    EXPECT_EQ(*after, player::decode_record(*preferences.get(GameGlobal::kRecordKey), nullptr));
    EXPECT_EQ(engine.log().captured_count("cannot save preferences"), 1u);
    EXPECT_EQ(engine.log().captured_count("preferences are saved to"), 1u);
  }
}

}  // namespace
