// Two games in one process: each session keeps its own record, tables, vehicles and hooks, so
// two records played side by side, stepped in turn, come out as each does played alone.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/session.hpp"
#include "chain/factory/truck.hpp"
#include "chain/raw/forklift.hpp"
#include "player/date_time.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"
#include "world/game_init.hpp"

namespace {

constexpr float kDt = 1.0f / 30;
constexpr int kFrames = 90 * 30;
const auto kNow = std::chrono::system_clock::time_point(std::chrono::seconds(1'780'000'000));

// A player back at a factory of some money, the tutorial long done.
std::string returning_player() {
  PlayerData record;
  record.Init();
  record.新手引导已完成 = true;
  record.金币(2'500'000);
  record.离线时间 = player::DateTime::from(kNow - std::chrono::minutes(30));
  return player::encode_record(record);
}

// One game: its own data folder, a stored record or none (a new player).
struct Game {
  Game(const std::string& name, const std::optional<std::string>& record)
      : folder("cocoa-two-sessions-" + name) {
    app::Options options;
    options.assets = COCOA_ASSETS;
    options.data_dir = folder.path();
    options.log_level = platform::engine::LogLevel::off;
    session = std::make_unique<app::Session>(options);
    session->engine().clock().fix_utc(kNow);
    if (record) session->engine().preferences().set(GameGlobal::kRecordKey, *record);
  }

  // What the game shows of itself, read from its own state.
  struct Seen {
    double money = 0;
    bool tutorial_done = false;
    std::size_t forklifts = 0, trucks = 0;
    std::string stored;
    bool operator==(const Seen&) const = default;
  };
  Seen seen() {
    session->engine().make_current();
    EXPECT_NE(GameInit::Ptr(), nullptr);
    return {GameGlobal::当前角色().金币(), GameGlobal::当前角色().新手引导已完成,
            叉车::叉车列表_1().size(), 货车::货车列表().size(),
            player::encode_record(GameGlobal::当前角色())};
  }

  test::TestFolder folder;
  std::unique_ptr<app::Session> session;
};

TEST(TwoSessions, TwoRecordsPlayedSideBySideComeOutAsEachPlayedAlone) {
  const std::optional<std::string> records[] = {std::nullopt, returning_player()};
  Game::Seen alone[2];
  for (int i = 0; i < 2; ++i) {
    Game game("alone-" + std::to_string(i), records[i]);
    ASSERT_TRUE(game.session->start());
    for (int f = 0; f < kFrames; ++f) game.session->step(kDt);
    alone[i] = game.seen();
    game.session->finish();
  }
  ASSERT_NE(alone[0].money, alone[1].money) << "two different games to tell apart";
  EXPECT_FALSE(alone[0].tutorial_done);
  EXPECT_TRUE(alone[1].tutorial_done);

  Game a("side-a", records[0]);
  Game b("side-b", records[1]);
  ASSERT_TRUE(a.session->start());
  ASSERT_TRUE(b.session->start());
  for (int f = 0; f < kFrames; ++f) {
    a.session->step(kDt);
    b.session->step(kDt);
  }
  EXPECT_NE(&a.session->engine().game_state(), &b.session->engine().game_state());
  const Game::Seen side_a = a.seen();
  const Game::Seen side_b = b.seen();
  EXPECT_EQ(side_a.money, alone[0].money);
  EXPECT_EQ(side_b.money, alone[1].money);
  EXPECT_EQ(side_a.forklifts, alone[0].forklifts);
  EXPECT_EQ(side_b.trucks, alone[1].trucks);
  EXPECT_EQ(side_a.stored, alone[0].stored);
  EXPECT_EQ(side_b.stored, alone[1].stored);
  a.session->finish();
  b.session->finish();
}

}  // namespace
