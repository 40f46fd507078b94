// `simulate` as a user runs it: the automatic player on the real game, its report and its
// accounts, the strategies, the time away, the records it starts from and its bad arguments.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/save_file.hpp"
#include "app/simulate.hpp"
#include "app/simulate_chart.hpp"
#include "app/simulate_player.hpp"
#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/app/run_binary.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class Simulate : public ::testing::Test {
 protected:
  // Runs the command with a report; the report, or null when none was written.
  json simulate(const std::string& args, test::Outcome* outcome = nullptr) {
    const fs::path report = dir_ / "report.json";
    fs::remove(report);
    auto r = test::run_binary("simulate " + args + " --report " + report.string());
    EXPECT_EQ(r.code, 0) << r.output;
    if (outcome) *outcome = r;
    std::ifstream in(report);
    return in ? json::parse(in, nullptr, false) : json();
  }

  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  test::TestFolder dir_{"cocoa-simulate"};
};

// A returning player's record text: the tutorial done, some money and levels.
std::string returning_player(double money) {
  PlayerData r;
  r.Init();
  r.新手引导已完成 = true;
  r.金币(money);
  r.离线时间 = player::DateTime::from(std::chrono::sys_days{std::chrono::year{2025} / 3 / 1});
  r.科技数据.find("商品售价")->等级 = 4;
  return player::encode_record(r);
}

double sum_of(const json& list, const char* field) {
  double sum = 0;
  for (const auto& item : list) sum += item[field].get<double>();
  return sum;
}

void expect_balanced(const json& report) {
  const json& a = report["accounting"];
  const double start = a["start_money"].get<double>();
  const double end = report["record"]["金币"].get<double>();
  const double earned = a["sales"].get<double>() + a["rewards"].get<double>() +
                        a["gifts"].get<double>() - a["purchases"].get<double>() -
                        a["left_behind"].get<double>();
  EXPECT_NEAR(end - start, earned, 1e-6 * std::max(1.0, std::abs(end)));
  EXPECT_DOUBLE_EQ(a["end_money"].get<double>(), end);
  EXPECT_DOUBLE_EQ(sum_of(report["purchases"], "price"), a["purchases"].get<double>());
}

TEST_F(Simulate, AnHourOfGreedyPlayAccountsForEveryCoinOfTheRecord) {
  test::Outcome run;
  json r = simulate("--hours 1 --plot " + (dir_ / "curve.svg").string(), &run);
  ASSERT_TRUE(r.is_object()) << run.output;
  expect_balanced(r);
  EXPECT_GT(r["accounting"]["sales"].get<double>(), 0);
  EXPECT_GT(r["accounting"]["rewards"].get<double>(), 0);
  EXPECT_GT(r["accounting"]["gifts_by_kind"]["investment"].get<double>(), 0);
  EXPECT_EQ(r["record"]["新手引导已完成"], true);
  EXPECT_TRUE(r["misses"].empty()) << r["misses"].dump();

  // One a minute, from the start.
  ASSERT_EQ(r["samples"].size(), 61u);
  EXPECT_DOUBLE_EQ(r["samples"].front()["money"].get<double>(), 300);
  EXPECT_DOUBLE_EQ(r["samples"].back()["minute"].get<double>(), 60);
  EXPECT_DOUBLE_EQ(sum_of(r["samples"], "income_per_minute"), r["accounting"]["sales"]);
  EXPECT_LT(r["purchases"].front()["seconds"].get<double>(), 60);
  bool planting_level_2 = false;
  for (const auto& level : r["milestones"]["areas"]["种植区"])
    planting_level_2 = planting_level_2 || level["level"] == 2;
  EXPECT_TRUE(planting_level_2);

  // Every station of the chain was seen at work, and the bottleneck is one of them.
  const json& chain = r["chain"];
  bool bottleneck_named = false;
  for (const auto& station : chain["stations"]) {
    SCOPED_TRACE(station["station"].get<std::string>());
    EXPECT_GT(station["rounds"].get<double>(), 0);
    EXPECT_NEAR(station["working_share"].get<double>() +
                    station["waiting_for_goods_share"].get<double>() +
                    station["waiting_for_room_share"].get<double>(),
                1.0, 1e-9);
    bottleneck_named = bottleneck_named || station["station"] == chain["bottleneck"];
  }
  EXPECT_TRUE(bottleneck_named) << chain["bottleneck"];
  // The same stations, one line each, for a person at the end of the run.
  for (const auto& station : chain["stations"])
    EXPECT_NE(run.output.find(station["station"].get<std::string>()), std::string::npos);
  EXPECT_NE(run.output.find("waiting for goods"), std::string::npos) << run.output;
  std::ifstream svg(dir_ / "curve.svg");
  std::string text((std::istreambuf_iterator<char>(svg)), {});
  EXPECT_TRUE(text.starts_with("<svg")) << text.substr(0, 80);
}

TEST_F(Simulate, TheIdlePlayerOnlyCollectsAndEarnsLessThanTheGreedyOne) {
  json idle = simulate("--hours 0.25 --strategy idle");
  json greedy = simulate("--hours 0.25");
  ASSERT_TRUE(idle.is_object() && greedy.is_object());
  expect_balanced(idle);
  // The tutorial's three levels are all the idle player buys.
  EXPECT_EQ(idle["purchases"].size(), 3u);
  EXPECT_EQ(idle["accounting"]["rewards"], 0.0);
  EXPECT_EQ(idle["accounting"]["gifts"], 0.0);
  EXPECT_GT(greedy["purchases"].size(), idle["purchases"].size());
  EXPECT_GT(greedy["samples"].back()["income_per_minute"].get<double>(),
            idle["samples"].back()["income_per_minute"].get<double>());
}

TEST_F(Simulate, TimeAwayPaysTheOfflineEarningsUpToTheGamesLimit) {
  struct Case {
    const char* strategy;
    double minutes;
    double counted;  // the game pays for two hours at most
    double rate;     // the greedy player takes the doubled offer
  };
  for (const Case& c :
       {Case{"greedy", 30, 30, 2}, Case{"greedy", 300, 120, 2}, Case{"idle", 45, 45, 1}}) {
    SCOPED_TRACE(std::string(c.strategy) + " " + std::to_string(c.minutes));
    json r = simulate("--hours 0.05 --strategy " + std::string(c.strategy) + " --away " +
                      std::to_string(c.minutes));
    ASSERT_TRUE(r.is_object());
    const json& away = r["away"];
    const double per_minute = away["offline_per_minute"].get<double>();
    ASSERT_GT(per_minute, 0);
    EXPECT_DOUBLE_EQ(away["counted_minutes"].get<double>(), c.counted);
    EXPECT_NEAR(away["paid"].get<double>(), c.counted * per_minute * c.rate, 1e-6 * per_minute);
    EXPECT_DOUBLE_EQ(r["accounting"]["gifts_by_kind"]["offline"].get<double>(),
                     away["paid"].get<double>());
    expect_balanced(r);
  }
}

TEST_F(Simulate, StartsFromAStoredRecordInEachFormTheGameWrites) {
  const std::string record = returning_player(12345);
  const json prefs = {{std::string(GameGlobal::kRecordKey), record}};
  for (const std::string& text : {record, prefs.dump(), app::make_save_file(record)}) {
    SCOPED_TRACE(text.substr(0, 40));
    json r = simulate("--hours 0.02 --strategy idle --from " + write("from.json", text).string());
    ASSERT_TRUE(r.is_object());
    EXPECT_DOUBLE_EQ(r["accounting"]["start_money"].get<double>(), 12345);
    EXPECT_EQ(r["record"]["科技数据"]["商品售价"]["等级"], 4);
    // It goes on from the moment the record was stored: nothing was earned away.
    EXPECT_EQ(r["accounting"]["gifts_by_kind"]["offline"], 0.0);
    expect_balanced(r);
  }
}

// A factory at its top with money to spare: the greedy player hires every manager level it
// can pay, then sells the factory for a new season; the report lists the hires, the season
// and each day's purchases, and the accounts still add up with the money left behind.
TEST_F(Simulate, AtTheTopTheGreedyPlayerHiresThenStartsANewSeasonAndTheReportSaysWhen) {
  platform::engine::Log log;
  log.set_stderr_level(platform::engine::LogLevel::off);
  ConfigParser::LoadAll(platform::engine::ResourceStore(COCOA_ASSETS, log), log);
  PlayerData top;
  top.Init();
  top.levelUptoMax();
  for (data::Tech tech : data::kAreas)
    for (data::Tech t : data::techs_of(tech)) top.科技数据.find(t)->解锁状态 = true;
  top.新手引导已完成 = true;
  top.金币(1e12);
  top.离线时间 = player::DateTime::from(std::chrono::sys_days{std::chrono::year{2025} / 3 / 1});
  ConfigParser::reset();
  const json prefs = {{std::string(GameGlobal::kRecordKey), player::encode_record(top)},
                      {std::string(GameGlobal::kCareerKey),
                       R"({"season":2,"fame":20,"earned":2e9,"staff":{}})"}};
  json r = simulate("--hours 0.25 --from " + write("top.json", prefs.dump()).string());
  ASSERT_TRUE(r.is_object());
  expect_balanced(r);
  EXPECT_TRUE(r["misses"].empty()) << r["misses"].dump();

  std::size_t hires = 0;
  double last_hire = 0;
  for (const auto& p : r["purchases"])
    if (p["kind"] == "hire") {
      ++hires;
      last_hire = p["seconds"].get<double>();
    }
  EXPECT_GT(hires, 10u);
  ASSERT_EQ(r["seasons"].size(), 1u) << r["seasons"].dump();
  const json& season = r["seasons"][0];
  EXPECT_EQ(season["season"], 3);
  EXPECT_GT(season["seconds"].get<double>(), last_hire) << "the managers first";
  EXPECT_GT(season["fame"].get<int>(), 20);
  EXPECT_GT(season["multiplier"].get<double>(), 1.2);
  EXPECT_GT(r["accounting"]["left_behind"].get<double>(), 0);

  const json& seasons = r["milestones"]["seasons"];
  ASSERT_EQ(seasons.size(), 2u);
  EXPECT_EQ(seasons[1]["season"], 3);
  EXPECT_NEAR(seasons[1]["started_seconds"].get<double>(), season["seconds"].get<double>(), 1.0);
  ASSERT_EQ(r["days"].size(), 1u);
  EXPECT_EQ(r["days"][0]["hires"], hires);
  EXPECT_EQ(r["days"][0]["seasons"], 1);
  EXPECT_EQ(r["days"][0]["purchases"].get<std::size_t>() + hires, r["purchases"].size());
  EXPECT_EQ(r["record"]["当前星级"], 0);
}

TEST_F(Simulate, BadArgumentsExitWithOneLine) {
  struct Case {
    std::string args;
    std::string line;
  };
  const std::string missing = (dir_ / "missing.json").string();
  const std::string broken = write("broken.json", "{\"金币\": \"lots\"}").string();
  for (const Case& c : {
           Case{"simulate", "simulate needs --hours H"},
           Case{"simulate --hours soon", "--hours needs a positive number, got \"soon\""},
           Case{"simulate --hours 1 --strategy lazy",
                "--strategy needs greedy or idle, got \"lazy\""},
           Case{"simulate --hours 1 --away -5", "--away needs a positive number, got \"-5\""},
           Case{"run --headless --seconds 1 --plot p.svg", "--plot belongs to simulate"},
           Case{"simulate --hours 1 --from " + missing, "--from " + missing + ": cannot read it"},
           Case{"simulate --hours 1 --from " + broken,
                "--from " + broken + ": not a player record"},
       }) {
    SCOPED_TRACE(c.args);
    auto r = test::run_binary(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.output.rfind("cocoa-factory: " + c.line, 0), 0u) << r.output;
  }
}

TEST(SimulateChoice, ADueAreaLevelFirstThenTheCheapestWithinTheMoneyThenANewSeason) {
  using app::Offer;
  using Kind = Offer::Kind;
  const Offer level{Kind::level, "种植区", "采集速度", 90};
  const Offer unlock{Kind::unlock, "生产区", "生产线2", 40};
  const Offer office{Kind::facility, "", "办公室锁", 50'000};
  const Offer area{Kind::area, "管理区", "管理区", 0};
  const Offer hire{Kind::hire, "种植区", "种植区经理", 1'000};
  const Offer season{Kind::season, "", "赛季按钮", 0};
  const double patience = app::kHirePatienceMinutes;
  struct Case {
    std::vector<Offer> offers;
    double money;
    double per_minute;  // what the player earns a minute
    const char* chosen;  // nullptr: nothing
  };
  for (const Case& c : {
           Case{{level, unlock, office}, 100, 0, "生产线2"},
           Case{{level, unlock, office}, 39, 0, nullptr},
           Case{{level, unlock, office}, 40, 0, "生产线2"},
           Case{{level, unlock, office, area}, 0, 0, "管理区"},
           Case{{level, unlock, office}, 1e6, 0, "生产线2"},
           // A manager's level is bought by its price like any other.
           Case{{level, hire}, 5'000, 0, "采集速度"},
           Case{{hire, season}, 5'000, 0, "种植区经理"},
           // Something of the factory is left, even out of reach: no season yet.
           Case{{office, season}, 0, 1, nullptr},
           // Nothing of the factory left: the season, unless a manager's level is a short wait.
           Case{{season}, 0, 0, "赛季按钮"},
           Case{{hire, season}, 0, 1'000 / (patience / 2), nullptr},
           Case{{hire, season}, 0, 1'000 / (patience * 2), "赛季按钮"},
           Case{{hire, season}, 0, 0, "赛季按钮"},
       }) {
    SCOPED_TRACE(std::to_string(c.offers.size()) + " offers, money " + std::to_string(c.money) +
                 ", " + std::to_string(c.per_minute) + " a minute");
    auto choice = app::greedy_choice(c.offers, c.money, c.per_minute, patience);
    ASSERT_EQ(choice.has_value(), c.chosen != nullptr);
    if (choice) {
      EXPECT_EQ(choice->name, c.chosen);
    }
  }
}

TEST(SimulateChart, DrawsBothCurvesAndStaysFiniteWithoutSamples) {
  const std::vector<std::vector<app::Sample>> runs = {
      {{1, 300, 0, 5}, {2, 1e6, 2e4, 50}, {3, 0.5, 1, 1}}, {}};
  for (const auto& samples : runs) {
    const std::string svg = app::money_chart_svg(samples);
    EXPECT_TRUE(svg.starts_with("<svg")) << svg.substr(0, 40);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    std::size_t lines = 0;
    for (auto at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1))
      ++lines;
    EXPECT_EQ(lines, 2u);
  }
}

TEST(SimulateFrom, RecordTextsAreTakenFromEachFormAndDamageIsNamed) {
  const std::string record = returning_player(7);
  const std::string damaged = json{
      {"format", "cocoa-factory-save"},
      {"version", 1},
      {"crc32", "00000000"},
      {"record", record}}.dump();
  struct Case {
    std::string text;
    bool read;
    std::string error;
  };
  for (const Case& c : {Case{record, true, ""},
                        Case{json{{std::string(GameGlobal::kRecordKey), record}}.dump(), true, ""},
                        Case{app::make_save_file(record), true, ""},
                        Case{json{{std::string(GameGlobal::kRecordKey), 5}}.dump(), false,
                             "the stored record under moppnlgd is not a text"},
                        Case{damaged, false, "a damaged save file (checksum"},
                        Case{"[1, 2", false, "not a player record"}}) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    auto text = app::record_from_file_text(c.text, error);
    EXPECT_EQ(text.has_value(), c.read) << error;
    if (text) {
      EXPECT_EQ(*text, record);
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
