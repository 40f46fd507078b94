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
                        a["gifts"].get<double>() - a["purchases"].get<double>();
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

// The greedy player by value: a due area level first, then what pays for itself soonest,
// counting the wait for the money; nothing while that one is out of reach.
TEST(SimulateChoice, ADueAreaLevelFirstThenWhatPaysForItselfSoonest) {
  using Kind = app::Offer::Kind;
  // At 100 a minute: the level pays back in 90 / 30 = 3 minutes, the unlock in 40 / 1 (its
  // nothing-now share) = 40, the facility in 500 + 10 minutes.
  const std::vector<app::Offer> offers = {{Kind::level, "种植区", "采集速度", 90, 30},
                                          {Kind::unlock, "生产区", "生产线2", 40, 0},
                                          {Kind::facility, "", "办公室锁", 50'000, 10}};
  auto with_area = offers;
  with_area.push_back({Kind::area, "管理区", "管理区", 0, 0});
  struct Case {
    const std::vector<app::Offer>* offers;
    double money;
    const char* chosen;  // nullptr: nothing, the player waits
  };
  for (const Case& c : {Case{&offers, 100, "采集速度"}, Case{&offers, 89, nullptr},
                        Case{&offers, 90, "采集速度"}, Case{&with_area, 0, "管理区"},
                        Case{&offers, 1e6, "采集速度"}}) {
    SCOPED_TRACE(c.money);
    auto choice = app::greedy_choice(*c.offers, c.money, 100);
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
