// Start-up and shutdown of the real game: the record stored or loaded, the time away, the
// strings handed to the interface, the saves every five seconds and at the end of a run, and
// a stored record that cannot be read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/production_table.hpp"
#include "platform/engine/preference_text.hpp"
#include "platform/ui/stage.hpp"
#include "data/staff_table.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"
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
  EXPECT_EQ(GameGlobal::当前角色().人工数量(), 1.0f);
  EXPECT_EQ(GameGlobal::当前角色().离线时长, 0.0);
  EXPECT_FALSE(GameGlobal::当前角色().离线时长已计算);
}

TEST_F(Startup, ASecondStartLoadsTheRecordAndWorksOutTheTimeAway) {
  boot();
  for (int i = 0; i < 16; ++i) engine().step(0.125f);  // two seconds
  GameGlobal::当前角色().金币(1234.5);
  end_run();

  boot(kStart + std::chrono::minutes(45));
  EXPECT_TRUE(logged(LogLevel::error, "存在qiaokeli"));
  const PlayerData& record = GameGlobal::当前角色();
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
  EXPECT_GT(GameGlobal::当前角色().离线时长, 1e9);
  EXPECT_TRUE(GameGlobal::当前角色().离线时长已计算);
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
  GameInit::collect_offline_earnings() = [&](int rate) {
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
  GameInit::collect_offline_earnings() = nullptr;  // no main screen to collect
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
    // What is kept aside afterwards, by key: every text passed over, and what was there.
    std::vector<std::pair<std::string, std::string>> aside;
    double money;  // 300: a new record
  };
  const Case cases[] = {
      {"last good copy",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", good_text}},
       {{"moppnlgd.unreadable.0", bad}},
       777},
      {"no copy", {{"moppnlgd", bad}}, {{"moppnlgd.unreadable.0", bad}}, 300},
      {"copy unreadable too",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", "not json"}},
       {{"moppnlgd.unreadable.0", bad}, {"moppnlgd.unreadable.1", "not json"}},
       300},
      {"earlier text kept aside",
       {{"moppnlgd", bad}, {"moppnlgd.unreadable.0", "older"}, {"moppnlgd.last_good", good_text}},
       {{"moppnlgd.unreadable.0", "older"}, {"moppnlgd.unreadable.1", bad}},
       777},
      {"a record that makes no sense",
       {{"moppnlgd", senseless_text}, {"moppnlgd.last_good", good_text}},
       {{"moppnlgd.unreadable.0", senseless_text}},
       777},
      {"its copy makes no sense either",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", senseless_text}},
       {{"moppnlgd.unreadable.0", bad}, {"moppnlgd.unreadable.1", senseless_text}},
       300},
      {"the same text in both",
       {{"moppnlgd", bad}, {"moppnlgd.last_good", bad}},
       {{"moppnlgd.unreadable.0", bad}},
       300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boot(kStart, [&](auto& engine) {
      for (const auto& [key, text] : c.stored) engine.preferences().set(key, text);
    });
    std::size_t newly_aside = 0;
    for (const auto& [key, text] : c.aside) {
      EXPECT_EQ(stored(key), text) << key;
      newly_aside += text != "older";
    }
    EXPECT_FALSE(
        engine().preferences().has("moppnlgd.unreadable." + std::to_string(c.aside.size())));
    // One error line for each text kept aside, naming where it was and where it is now.
    EXPECT_EQ(engine().log().captured_count("cannot be used"), newly_aside);
    for (const auto& line : engine().log().captured()) {
      if (line.text.find("cannot be used") == std::string::npos) continue;
      EXPECT_EQ(line.level, LogLevel::error);
      EXPECT_THAT(line.text, testing::HasSubstr("it is kept under moppnlgd.unreadable."));
    }
    const bool fresh = c.money == 300;
    EXPECT_EQ(engine().log().captured_count("going on with a new record"), fresh ? 1u : 0u);
    EXPECT_EQ(engine().log().captured_count("going on with the text of moppnlgd.last_good"),
              fresh ? 0u : 1u);

    const PlayerData& record = GameGlobal::当前角色();
    EXPECT_EQ(record.金币(), c.money);
    EXPECT_EQ(record.离线时长已计算, !fresh);
    if (!fresh) {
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
  const std::string as_stored = player::encode_record(record);
  boot(kStart, [&](auto& engine) { engine.preferences().set("moppnlgd", as_stored); });
  EXPECT_EQ(engine().log().captured_count("the stored record is put right"), 1u);
  // No repair destroys: the record as it was stored is kept whole first.
  EXPECT_EQ(stored("moppnlgd.before_repair.0"), as_stored);
  EXPECT_EQ(engine().log().captured_count("kept under moppnlgd.before_repair.0"), 1u);
  const auto top = 生产配置表::level_range(data::Tech::采集速度)->second;
  EXPECT_EQ(GameGlobal::当前角色().科技数据.level(data::Tech::采集速度), top);
  EXPECT_EQ(GameGlobal::当前角色().当前星级, 12);
  EXPECT_EQ(GameGlobal::当前角色().金币(), 4242);
  EXPECT_EQ(stored_record().科技数据.level(data::Tech::采集速度), top);
  EXPECT_EQ(stored(GameGlobal::kLastGoodRecordKey), stored(GameGlobal::kRecordKey));
  const std::string sound = player::encode_record(GameGlobal::当前角色());
  game_.reset();
  std::filesystem::remove_all(dir_);

  boot(kStart, [&](auto& engine) { engine.preferences().set("moppnlgd", sound); });
  EXPECT_TRUE(stored(GameGlobal::kRecordKey) == sound) << "the sound record was written again";
  EXPECT_FALSE(engine().log().captured_contains("put right"));
  EXPECT_FALSE(engine().preferences().has("moppnlgd.before_repair.0"));
}

// The preference file and its backup as a hand, a crash or a full disk can leave them: a newest
// copy that reads but holds no record to play on gives way to the backup's, and the first
// saves after never lose it again.
TEST_F(Startup, TheNewestCopyThatHoldsAUsableRecordWins) {
  PlayerData rich;
  rich.Init();
  rich.金币(1e15);
  rich.新手引导已完成 = true;
  const std::string rich_text = player::encode_record(rich);
  PlayerData broke = rich;
  broke.金币(-1);
  const std::string broke_text = player::encode_record(broke);
  const auto file_of = [](const platform::engine::PreferenceValues& values) {
    return platform::engine::write_preference_text(values);
  };

  struct Case {
    const char* name;
    std::string newest;                // the text of prefs.json
    const char* kept_aside = nullptr;  // where a text passed over is kept
  };
  const Case cases[] = {
      {"an empty object", "{}"},
      {"settings only", file_of({{"settings.music", "off"}})},
      {"a record that is refused, no last good copy", file_of({{"moppnlgd", broke_text}}),
       "moppnlgd.unreadable.0"},
      {"the record of another kind", R"({"moppnlgd":17,"settings.music":"off"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(dir_);
    test::write_file(dir_ / "prefs.json", c.newest);
    test::write_file(dir_ / "prefs.json.bak",
                     file_of({{"moppnlgd", rich_text}, {"moppnlgd.last_good", rich_text}}));
    boot();
    EXPECT_EQ(GameGlobal::当前角色().金币(), 1e15);
    EXPECT_TRUE(GameGlobal::当前角色().新手引导已完成);
    EXPECT_TRUE(engine().log().captured_contains(
        "going on with the text of " + (dir_ / "prefs.json.bak").string() + ": moppnlgd"));
    if (c.kept_aside) {
      EXPECT_EQ(stored(c.kept_aside), broke_text);
    }
    // The newest copy's settings are its own.
    if (c.newest.find("settings.music") != std::string::npos) {
      EXPECT_EQ(stored("settings.music"), "off");
    }
    // Saves rotate the backup away; the record lives on in the file.
    for (int i = 0; i < 200; ++i) engine().step(0.125f);
    end_run();
    boot();
    EXPECT_GE(GameGlobal::当前角色().金币(), 1e15);
    EXPECT_TRUE(engine().log().captured_contains("存在qiaokeli"));
    EXPECT_FALSE(engine().log().captured_contains("going on with"));
    game_.reset();
    std::filesystem::remove_all(dir_);
  }
}

// Tables that fail their check (cut short at a line's end, so every row reads) judge nothing:
// the record keeps every level and task id it holds, and nothing is stored over it.
TEST_F(Startup, TablesThatFailTheirCheckLowerNoLevelAndDropNoId) {
  const auto assets = dir_ / "assets";
  std::filesystem::create_directories(dir_);
  std::filesystem::copy(COCOA_ASSETS, assets, std::filesystem::copy_options::recursive);
  for (const char* table : {"Data/生产配置表.txt", "Data/任务配置.txt"}) {
    const std::string text = test::file_text(assets / table);
    test::write_file(assets / table, text.substr(0, text.find('\n', text.size() / 2) + 1));
  }
  PlayerData record;
  record.Init();
  record.科技数据.find(data::Tech::生产线2)->等级 = 24;
  record.科技数据.find(data::Tech::生产区)->等级 = 10;
  for (std::int32_t id = 1; id <= 48; ++id) record.已完成任务ID.push_back(id);
  const std::string text = player::encode_record(record);

  game_ = test::make_game_engine(
      {.data_dir = dir_ / "data", .assets = assets, .before_start = [&](auto& engine) {
         engine.clock().fix_utc(kStart);
         engine.preferences().set("moppnlgd", text);
       }});
  EXPECT_TRUE(engine().log().captured_contains("the tables fail their check"));
  EXPECT_FALSE(engine().log().captured_contains("put right"));
  EXPECT_EQ(GameGlobal::当前角色().科技数据.level(data::Tech::生产线2), 24);
  EXPECT_EQ(GameGlobal::当前角色().已完成任务ID.size(), 48u);
  EXPECT_EQ(stored("moppnlgd"), text);
}

// The career beside the record is covered like the record: a text of no use is kept aside and
// the last good copy taken, else a new player's career; one a table update left behind is put
// right and stored; each save writes it with its copy; and a new player's first store, made
// before the tables load, leaves a stored career alone.
TEST_F(Startup, TheCareerBesideTheRecordIsCheckedKeptAsideAndCopiedLikeTheRecord) {
  PlayerData record;
  record.Init();
  record.新手引导已完成 = true;
  player::Career good;
  good.season = 4;
  good.fame = 60;
  good.earned = 3.6e9;
  good.staff = {3, 2, 1};
  const std::string good_text = player::encode_career(good);
  player::Career too_high = good;
  too_high.staff[0] = 1000;
  struct Case {
    const char* name;
    bool with_record;
    std::vector<std::pair<std::string, std::string>> stored;
    std::int32_t season;
    const char* aside;  // where the stored text is kept; nullptr: nowhere
    const char* logged;
  };
  const Case cases[] = {
      {"sound", true, {{"career", good_text}}, 4, nullptr, nullptr},
      {"unreadable, with its copy",
       true,
       {{"career", "{\"season\": 4, "}, {"career.last_good", good_text}},
       4,
       "career.unreadable.0",
       "career: going on with the text of career.last_good"},
      {"makes no sense, no copy", true, {{"career", R"({"season":0})"}}, 1,
       "career.unreadable.0", "career: the text there cannot be used"},
      {"a manager above the table", true, {{"career", player::encode_career(too_high)}}, 4,
       nullptr, "the stored career is put right"},
      {"no record yet", false, {{"career", good_text}}, 4, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boot(kStart, [&](auto& engine) {
      if (c.with_record) engine.preferences().set("moppnlgd", player::encode_record(record));
      for (const auto& [key, text] : c.stored) engine.preferences().set(key, text);
    });
    EXPECT_EQ(GameGlobal::career().season, c.season);
    if (c.aside) {
      EXPECT_EQ(stored(c.aside), c.stored.front().second);
    }
    if (c.logged) {
      EXPECT_EQ(engine().log().captured_count(c.logged), 1u);
    }
    EXPECT_LE(GameGlobal::career().level(data::Staff::种植区经理),
              员工配置表::top_level(data::Staff::种植区经理));
    // The save a second after the first frame stores it with its copy.
    engine().step(0.1f);
    engine().step(1.5f);
    const auto saved = player::decode_career(stored(GameGlobal::kCareerKey), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, GameGlobal::career());
    EXPECT_EQ(stored(GameGlobal::kLastGoodCareerKey), stored(GameGlobal::kCareerKey));
    game_.reset();
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace
