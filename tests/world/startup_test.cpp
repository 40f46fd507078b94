// Start-up and shutdown of the real game: the record stored or loaded, the time away, the
// strings handed to the interface, the saves every five seconds and at the end of a run, and
// a stored record that cannot be read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/production_table.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/world/world_fixture.hpp"
#include "world/ui_strings.hpp"

namespace {

using platform::engine::LogLevel;
using std::chrono::seconds;

class Startup : public test::WorldTest {
 protected:
  // Every save logs the record's text, which starts with its technologies.
  std::size_t saves() {
    std::size_t n = 0;
    for (const auto& line : engine().log().captured())
      if (line.text.starts_with("{\"科技数据\"")) ++n;
    return n;
  }
  std::string stored(std::string_view key) { return engine().preferences().get(key).value_or(""); }
  PlayerData stored_record() {
    std::string error;
    auto record = player::decode_record(stored(GameGlobal::kRecordKey), &error);
    EXPECT_TRUE(record) << error;
    return record.value_or(PlayerData());
  }
  bool logged(LogLevel level, std::string_view text) {
    for (const auto& line : engine().log().captured())
      if (line.level == level && line.text == text) return true;
    return false;
  }
  static player::DateTime at(UtcTime time) { return player::DateTime::from(time); }
};

TEST_F(Startup, AFirstStartStoresTheInitialRecordBeforeTheTablesLoad) {
  boot();
  EXPECT_TRUE(logged(LogLevel::error, "不存在qiaokeli"));
  EXPECT_TRUE(logged(LogLevel::info, "GameGlobal.当前角色.Init()"));
  EXPECT_TRUE(logged(LogLevel::info, "配置表加载成功"));

  const auto first = nlohmann::json::parse(stored(GameGlobal::kRecordKey));
  for (const char* derived : {"人工数量", "叉车数量", "货车数量", "采集速度", "商品售价"})
    EXPECT_EQ(first[derived], 0.0) << derived;
  EXPECT_EQ(first["生产线1"], true);
  EXPECT_EQ(first["金币"], 300.0);
  EXPECT_EQ(first["金币文本"], "300");
  EXPECT_EQ(saves(), 0u) << "the first store is not a save";
  EXPECT_EQ(stored(GameGlobal::kLastGoodRecordKey), stored(GameGlobal::kRecordKey));

  // The tables are loaded now, and a new player is offered no time away.
  EXPECT_EQ(GameGlobal::当前角色.人工数量(), 1.0f);
  EXPECT_EQ(GameGlobal::当前角色.离线时长, 0.0);
  EXPECT_FALSE(GameGlobal::当前角色.离线时长已计算);
}

TEST_F(Startup, ASecondStartLoadsTheRecordAndWorksOutTheTimeAway) {
  boot();
  for (int i = 0; i < 16; ++i) engine().step(0.125f);  // two seconds
  GameGlobal::当前角色.金币(1234.5);
  end_run();

  boot(kStart + std::chrono::minutes(45));
  EXPECT_TRUE(logged(LogLevel::error, "存在qiaokeli"));
  const PlayerData& record = GameGlobal::当前角色;
  EXPECT_EQ(record.金币(), 1234.5);
  EXPECT_EQ(record.离线时间, at(kStart + seconds(2)));
  EXPECT_DOUBLE_EQ(record.离线时长, (45 * 60 - 2) / 60.0);
  EXPECT_TRUE(record.离线时长已计算);
  EXPECT_EQ(record.人工数量(), 1.0f);
}

TEST_F(Startup, ARecordNeverStampedIsAwayForAges) {
  boot();
  end_run();
  boot(kStart, [](auto& engine) {
    PlayerData never;
    never.Init();
    engine.preferences().set(GameGlobal::kRecordKey, player::encode_record(never));
  });
  EXPECT_GT(GameGlobal::当前角色.离线时长, 1e9);
  EXPECT_TRUE(GameGlobal::当前角色.离线时长已计算);
}

TEST_F(Startup, TheStringsFileGoesToTheInterfaceWhenOneIsInstalled) {
  struct Strings : world::UiStrings {
    void set_strings_source(std::string_view file, std::string_view xml) override {
      files.emplace_back(file);
      text = xml;
    }
    std::vector<std::string> files;
    std::string text;
  } strings;
  boot(kStart, [&](auto& engine) { engine.template provide<world::UiStrings>(strings); });
  EXPECT_THAT(strings.files, testing::ElementsAre("Data/语言_英文"));
  EXPECT_THAT(strings.text, testing::HasSubstr("<strings language=\"en\">"));
  end_run();

  // The game's own interface takes them when nothing else is installed.
  boot();
  EXPECT_FALSE(logged(LogLevel::info, "Data/语言_英文: no interface to hand the strings to"));
  const auto* stage = engine().service<platform::ui::Stage>();
  ASSERT_NE(stage, nullptr);
  EXPECT_NE(stage->strings().find("start.enter"), nullptr);
}

TEST_F(Startup, SavesOneSecondAfterTheFirstFrameAndThenEveryFiveSeconds) {
  boot();
  std::vector<double> at_times;
  std::vector<player::DateTime> stamps;
  std::size_t seen = saves();
  while (engine().time() < 12) {
    engine().step(0.125f);
    if (saves() == seen) continue;
    seen = saves();
    at_times.push_back(engine().time());
    stamps.push_back(stored_record().离线时间);
  }
  // The first frame is at 0.125 s.
  EXPECT_THAT(at_times, testing::ElementsAre(1.125, 6.125, 11.125));
  EXPECT_THAT(stamps, testing::ElementsAre(at(kStart + std::chrono::milliseconds(1125)),
                                           at(kStart + std::chrono::milliseconds(6125)),
                                           at(kStart + std::chrono::milliseconds(11125))));
}

TEST_F(Startup, QuitAndDestructionEachCollectTheOfflineEarningsStampAndSave) {
  boot();
  std::vector<int> rates;
  GameInit::collect_offline_earnings = [&](int rate) {
    // The first sequence asks the main screen before its log line; the second adds none.
    EXPECT_EQ(engine().log().captured_count("退出游戏保存数据"), rates.empty() ? 0u : 1u);
    rates.push_back(rate);
  };
  for (int i = 0; i < 4; ++i) engine().step(0.125f);  // shorter than the first save
  engine().shutdown();

  EXPECT_THAT(rates, testing::ElementsAre(1, 1));
  EXPECT_EQ(saves(), 2u);
  // The exit save is told once, though both sequences save.
  EXPECT_EQ(engine().log().captured_count("退出游戏保存数据"), 1u);
  EXPECT_EQ(engine().log().captured_count("离线时间  2026-03-01T09:00:00.5Z"), 1u);
  EXPECT_EQ(stored_record().离线时间, at(kStart + std::chrono::milliseconds(500)));
}

TEST_F(Startup, AShutdownWithoutAMainScreenStillSaves) {
  boot();
  GameInit::collect_offline_earnings = nullptr;  // no main screen to collect
  engine().shutdown();
  EXPECT_EQ(saves(), 2u);
}

// A stored record that cannot be read is kept aside, never overwritten, and the game starts on
// the last good copy or else on a new record, which it stores at once.
TEST_F(Startup, AnUnreadableRecordIsKeptAsideAndTheGameStartsAnyway) {
  PlayerData good;
  good.Init();
  good.金币(777);
  good.离线时间 = at(kStart - std::chrono::minutes(30));
  const std::string good_text = player::encode_record(good);
  static const std::string kBad = "{\"科技数据\": [truncated";
  const std::string& bad = kBad;

  // Decodes, but a level below 0 means nothing any repair could know.
  PlayerData senseless = good;
  senseless.科技数据.find(data::Tech::叉车数量)->等级 = -2;
  const std::string senseless_text = player::encode_record(senseless);

  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
    const char* aside_key;
    double money;
    bool away_worked_out;
    const char* outcome;
    const char* copy_aside_key = nullptr;  // where the last good copy is kept too
    std::string text = kBad;               // what is kept under aside_key
  };
  const Case cases[] = {
      {"last good copy",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", good_text}},
       "moppnlgd.unreadable.0",
       777,
       true,
       "going on with the last good copy"},
      {"no copy",
       {{"moppnlgd", bad}},
       "moppnlgd.unreadable.0",
       300,
       false,
       "going on with a new record"},
      {"copy unreadable too",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", "not json"}},
       "moppnlgd.unreadable.0",
       300,
       false,
       "going on with a new record",
       "moppnlgd.unreadable.1"},
      {"earlier text kept aside",
       {{"moppnlgd", bad}, {"moppnlgd.unreadable.0", "older"}, {"moppnlgd.last_good", good_text}},
       "moppnlgd.unreadable.1",
       777,
       true,
       "going on with the last good copy"},
      {"a record that makes no sense",
       {{"moppnlgd", senseless_text}, {"moppnlgd.last_good", good_text}},
       "moppnlgd.unreadable.0",
       777,
       true,
       "going on with the last good copy",
       nullptr,
       senseless_text},
      {"its copy makes no sense either",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", senseless_text}},
       "moppnlgd.unreadable.0",
       300,
       false,
       "going on with a new record",
       "moppnlgd.unreadable.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boot(kStart, [&](auto& engine) {
      for (const auto& [key, text] : c.stored) engine.preferences().set(key, text);
    });
    EXPECT_EQ(stored(c.aside_key), c.text);
    if (c.copy_aside_key) {
      EXPECT_EQ(stored(c.copy_aside_key), c.stored.back().second);
      EXPECT_EQ(engine().log().captured_count(std::string("of no use either")), 1u);
      EXPECT_EQ(engine().log().captured_count(c.copy_aside_key), 1u);
    }
    for (const auto& [key, text] : c.stored) {
      if (key.starts_with("moppnlgd.unreadable.")) {
        EXPECT_EQ(stored(key), text) << key;
      }
    }

    std::size_t errors = 0;
    for (const auto& line : engine().log().captured()) {
      if (line.text.find("cannot be read") == std::string::npos) continue;
      ++errors;
      EXPECT_EQ(line.level, LogLevel::error);
      EXPECT_THAT(line.text, testing::HasSubstr(c.aside_key));
      EXPECT_THAT(line.text, testing::HasSubstr(c.outcome));
    }
    EXPECT_EQ(errors, 1u);

    const PlayerData& record = GameGlobal::当前角色;
    EXPECT_EQ(record.金币(), c.money);
    EXPECT_EQ(record.离线时长已计算, c.away_worked_out);
    if (c.away_worked_out) {
      EXPECT_DOUBLE_EQ(record.离线时长, 30.0);
    }
    // The rest of start-up ran: tables, world, and a readable record in the store.
    EXPECT_TRUE(logged(LogLevel::info, "配置表加载成功"));
    EXPECT_TRUE(owner().采树工列表.front()->active_self());
    EXPECT_EQ(stored_record().金币(), c.money);
    game_.reset();
    std::filesystem::remove_all(dir_);
  }
}

// A record put right keeps playing and is stored put right at once, a line for each repair; a
// sound record is not written again at start-up. A star count past the top is no repair: it is
// shown as every star.
TEST_F(Startup, ARecordThatATableUpdateLeftBehindIsPutRightAndStored) {
  PlayerData record;
  record.Init();
  record.金币(4242);
  record.科技数据.find(data::Tech::采集速度)->等级 = 500;
  record.当前星级 = 12;
  boot(kStart,
       [&](auto& engine) { engine.preferences().set("moppnlgd", player::encode_record(record)); });
  EXPECT_EQ(engine().log().captured_count("the stored record is put right"), 1u);
  const auto top = 生产配置表::level_range(data::Tech::采集速度)->second;
  EXPECT_EQ(GameGlobal::当前角色.科技数据.level(data::Tech::采集速度), top);
  EXPECT_EQ(GameGlobal::当前角色.当前星级, 12);
  EXPECT_EQ(GameGlobal::当前角色.金币(), 4242);
  EXPECT_EQ(stored_record().科技数据.level(data::Tech::采集速度), top);
  EXPECT_EQ(stored(GameGlobal::kLastGoodRecordKey), stored(GameGlobal::kRecordKey));
  const std::string sound = player::encode_record(GameGlobal::当前角色);
  game_.reset();
  std::filesystem::remove_all(dir_);

  boot(kStart, [&](auto& engine) { engine.preferences().set("moppnlgd", sound); });
  EXPECT_TRUE(stored(GameGlobal::kRecordKey) == sound) << "the sound record was written again";
  EXPECT_FALSE(engine().log().captured_contains("put right"));
}

}  // namespace
