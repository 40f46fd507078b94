// `simulate` as a user runs it: the automatic player on the real game, its report and its
// accounts, the strategies, the time away, the records it starts from and its bad arguments.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/save_file.hpp"
#include "app/simulate.hpp"
#include "app/simulate_casual.hpp"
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
    // Removes the report of an earlier run in the same test; otherwise a run that wrote none would
    // seem to return the old one.
    fs::remove(report);
    auto r = test::run_binary("simulate " + args + " --report " + report.string());
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void. The callers therefore check is_object() themselves.
    EXPECT_EQ(r.code, 0) << r.output;
    if (outcome) *outcome = r;
    std::ifstream in(report);
    // Exceptions are off, so a broken report gives a discarded value. Like the null for a missing
    // file, it is not an object and fails the callers' check.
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
  // The offline time is a fixed date, so the text does not depend on when the test runs. The level
  // 4 is a mark that the tests look for in the final record. Init() has to create that technology
  // first, as the result of find is used without a check.
  PlayerData r;
  r.Init();
  r.新手引导已完成 = true;
  r.金币(money);
  r.离线时间 = player::DateTime::from(std::chrono::sys_days{std::chrono::year{2025} / 3 / 1});
  r.科技数据.find("商品售价")->等级 = 4;
  return player::encode_record(r);
}

// Every item must have the field as a number: on a const json, operator[] cannot add a missing
// key. An empty list sums to 0.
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
  // Each sample's income covers one minute, so their sum is the total of the sales.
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
    // The three shares divide up a station's whole time, so they must add up to 1; time missing
    // from all three would show here.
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
  // Compares the income of the last minute, where the levels bought during the quarter of an hour
  // have had their effect.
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
  // With the rate per minute taken from the report, 30 minutes pay 60 times the rate for the
  // greedy player, 300 minutes are cut to 120 and pay 240 times, and 45 minutes pay the idle
  // player 45 times.
  for (const Case& c :
       {Case{"greedy", 30, 30, 2}, Case{"greedy", 300, 120, 2}, Case{"idle", 45, 45, 1}}) {
    SCOPED_TRACE(std::string(c.strategy) + " " + std::to_string(c.minutes));
    json r = simulate("--hours 0.05 --strategy " + std::string(c.strategy) + " --away " +
                      std::to_string(c.minutes));
    ASSERT_TRUE(r.is_object());
    const json& away = r["away"];
    const double per_minute = away["offline_per_minute"].get<double>();
    // A rate of zero would make the expected pay and its tolerance both zero, and the test would
    // then prove nothing.
    ASSERT_GT(per_minute, 0);
    EXPECT_DOUBLE_EQ(away["counted_minutes"].get<double>(), c.counted);
    EXPECT_NEAR(away["paid"].get<double>(), c.counted * per_minute * c.rate, 1e-6 * per_minute);
    // The offline gifts must equal the pay for the time away, so it is booked once and under the
    // right kind.
    EXPECT_DOUBLE_EQ(r["accounting"]["gifts_by_kind"]["offline"].get<double>(),
                     away["paid"].get<double>());
    expect_balanced(r);
  }
}

TEST_F(Simulate, StartsFromAStoredRecordInEachFormTheGameWrites) {
  const std::string record = returning_player(12345);
  const json prefs = {{std::string(GameGlobal::kRecordKey), record}};
  // The same record in three forms: its bare text, a prefs file with the text under the record's
  // key, and an exported save file. All must lead to the same start.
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
                       R"({"season":2,"fame":20,"earned":2e11,"staff":{}})"}};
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
  // The record started over: the top factory's five stars are gone (a new one may have come).
  EXPECT_LT(r["record"]["当前星级"].get<int>(), 2);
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
                "--strategy needs greedy, idle or casual, got \"lazy\""},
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
// counting the wait for the money; nothing while that one is out of reach, unless its money
// would come after the player has left: then the best of the rest.
TEST(SimulateChoice, ADueAreaLevelFirstThenWhatPaysForItselfSoonest) {
  using Kind = app::Offer::Kind;
  // At 100 a minute: the level pays back in 90 / 30 = 3 minutes, the unlock in 40 / 1 (its
  // nothing-now share) = 40, the facility in 500 + 10 minutes.
  const std::vector<app::Offer> offers = {{Kind::level, "种植区", "采集速度", 90, 30},
                                          {Kind::unlock, "生产区", "生产线2", 40, 0},
                                          {Kind::facility, "", "办公室锁", 50'000, 10}};
  auto with_area = offers;
  with_area.push_back({Kind::area, "管理区", "管理区", 0, 0});
  constexpr double kStays = std::numeric_limits<double>::infinity();
  struct Case {
    const std::vector<app::Offer>* offers;
    double money;
    const char* chosen;  // nullptr: nothing, the player waits
    double reach_minutes = kStays;
  };
  for (const Case& c : {Case{&offers, 100, "采集速度"}, Case{&offers, 89, nullptr},
                        Case{&offers, 90, "采集速度"}, Case{&with_area, 0, "管理区"},
                        Case{&offers, 1e6, "采集速度"},
                        // 1 short: the level's money comes in 0.01 minutes.
                        Case{&offers, 89, nullptr, 0.5}, Case{&offers, 89, "生产线2", 0.005},
                        Case{&offers, 89, "生产线2", 0}, Case{&offers, 30, nullptr, 0},
                        Case{&with_area, 0, "管理区", 0}}) {
    SCOPED_TRACE(testing::Message() << c.money << " within " << c.reach_minutes);
    auto choice = app::greedy_choice(*c.offers, c.money, 100, c.reach_minutes);
    ASSERT_EQ(choice.has_value(), c.chosen != nullptr);
    if (choice) {
      EXPECT_EQ(choice->name, c.chosen);
    }
  }
}

// Managers are bought by value like the rest; the season once nothing of the factory is left to
// buy, unless a manager's next level is a short wait (the managers stay, the money does not).
TEST(SimulateChoice, ANewSeasonOnceNothingOfTheFactoryIsLeft) {
  using app::Offer;
  using Kind = Offer::Kind;
  const Offer level{Kind::level, "种植区", "采集速度", 90, 30};
  const Offer office{Kind::facility, "", "办公室锁", 50'000, 10};
  const Offer hire{Kind::hire, "种植区", "种植区经理", 1'000, 5};
  const Offer season{Kind::season, "", "赛季按钮", 0, 0};
  const double patience = app::kHirePatienceMinutes;
  struct Case {
    std::vector<Offer> offers;
    double money;
    double income;       // a minute
    const char* chosen;  // nullptr: nothing
  };
  for (const Case& c : {
           Case{{level, hire}, 5'000, 100, "采集速度"},
           Case{{hire, season}, 5'000, 100, "种植区经理"},
           // Something of the factory is left, even out of reach: no season yet.
           Case{{office, season}, 0, 1, nullptr},
           Case{{season}, 0, 100, "赛季按钮"},
           Case{{hire, season}, 0, 1'000 / (patience / 2), nullptr},
           Case{{hire, season}, 0, 1'000 / (patience * 2), "赛季按钮"},
       }) {
    SCOPED_TRACE(testing::Message() << c.offers.size() << " offers, money " << c.money << ", "
                                    << c.income << " a minute");
    auto choice = app::greedy_choice(c.offers, c.money, c.income);
    ASSERT_EQ(choice.has_value(), c.chosen != nullptr);
    if (choice) {
      EXPECT_EQ(choice->name, c.chosen);
    }
  }
}

// The casual player's sessions on the clock: at the plan's times of day from the first start,
// the first where the record left off, none overlapping, within the hours asked.
TEST(SimulateCasual, SessionsFallAtTheTimesOfDayFromTheFirstStart) {
  app::CasualPlan plan;  // six of five minutes from 08:00 to 22:00
  struct Case {
    double first_minute;  // after the first day's midnight
    double hours;
    std::vector<double> starts;  // minutes after that midnight
  };
  for (const Case& c : {
           Case{480, 24, {480, 648, 816, 984, 1152, 1320}},
           Case{480, 24.01, {480, 648, 816, 984, 1152, 1320, 1920}},
           // A record stored at 13:00 is played on at once, then at the next times of day.
           Case{780, 12, {780, 816, 984, 1152, 1320}},
           // ... and one stored at 13:34 is open until 13:39: the next session waits a minute.
           Case{814, 3, {814, 820, 984}},
       }) {
    SCOPED_TRACE(c.first_minute);
    const auto slots = app::casual_schedule(plan, c.first_minute, c.hours);
    ASSERT_EQ(slots.size(), c.starts.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_DOUBLE_EQ(slots[i].start, (c.starts[i] - c.first_minute) * 60) << i;
      EXPECT_DOUBLE_EQ(slots[i].seconds, 300);
      EXPECT_EQ(slots[i].day, c.starts[i] >= 1440 ? 2 : 1);
      EXPECT_DOUBLE_EQ(slots[i].time_of_day, std::fmod(c.starts[i], 1440));
    }
  }
  EXPECT_DOUBLE_EQ(app::casual_first_minute(plan), 480);
}

TEST(SimulateCasual, TheSpreadMovesEachStartWithinItsBoundsTheSameWayForTheSameSeed) {
  app::CasualPlan plan;
  plan.spread_minutes = 30;
  plan.seed = 7;
  const double first = app::casual_first_minute(plan);
  EXPECT_NEAR(first, 480, 30);
  const auto slots = app::casual_schedule(plan, first, 72);
  ASSERT_EQ(slots.size(), 18u);
  const std::vector<double> times = plan.times_of_day();
  bool moved = false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const double minute = first + slots[i].start / 60;
    EXPECT_NEAR(minute, (slots[i].day - 1) * 1440 + times[i % times.size()], 30) << i;
    moved = moved || std::abs(slots[i].time_of_day - times[i % times.size()]) > 1;
    if (i > 0) {
      EXPECT_GE(slots[i].start, slots[i - 1].start + slots[i - 1].seconds + 60) << i;
    }
  }
  EXPECT_TRUE(moved);
  auto starts = [](const std::vector<app::SessionSlot>& s) {
    std::vector<double> out;
    for (const auto& slot : s) out.push_back(slot.start);
    return out;
  };
  EXPECT_EQ(starts(app::casual_schedule(plan, first, 72)), starts(slots));
  plan.seed = 8;
  EXPECT_NE(starts(app::casual_schedule(plan, app::casual_first_minute(plan), 72)), starts(slots));
}

// Four short sessions of a new player's day: the game quits at the end of each and starts
// again at the next on the clock, and the time away is paid as the game pays it (doubled
// while the doubling has come back, for two hours at most).
TEST_F(Simulate, TheCasualPlayerPlaysItsSessionsAndIsPaidForTheTimeAway) {
  json r = simulate(
      "--strategy casual --hours 14 --at 08:00,09:00,12:00,20:30 --session-minutes 2");
  ASSERT_TRUE(r.is_object());
  expect_balanced(r);
  EXPECT_TRUE(r["misses"].empty()) << r["misses"].dump();
  const json& sessions = r["sessions"];
  ASSERT_EQ(sessions.size(), 4u);
  struct Expected {
    double start_minute;  // after the first start
    const char* time_of_day;
    double away_minutes;
    double counted_minutes;
    double rate;
  };
  const Expected expected[] = {{0, "08:00", 0, 0, 0},
                               {60, "09:00", 58, 58, 2},
                               // The doubling was used at 09:00 and comes back at 17:00.
                               {240, "12:00", 178, 120, 1},
                               {750, "20:30", 508, 120, 2}};
  double offline = 0, sales = 0, spent = 0;
  std::size_t bought = 0;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    SCOPED_TRACE(i);
    const json& s = sessions[i];
    const Expected& e = expected[i];
    const double start = s["start_seconds"].get<double>();
    const double end = s["end_seconds"].get<double>();
    EXPECT_DOUBLE_EQ(start, e.start_minute * 60);
    EXPECT_NEAR(end - start, 120, 1e-3);
    EXPECT_EQ(s["time_of_day"], e.time_of_day);
    EXPECT_EQ(s["day"], 1);
    // The game came back to the record the last session stored, and worked out the time away
    // from the moment it quit.
    const json& back = s["came_back_to"];
    EXPECT_NEAR(back["away_minutes"].get<double>(), e.away_minutes, 1e-6);
    EXPECT_NEAR(back["counted_minutes"].get<double>(), e.counted_minutes, 1e-6);
    if (i > 0) {
      EXPECT_DOUBLE_EQ(back["money"].get<double>(), sessions[i - 1]["money_at_end"].get<double>());
    }
    EXPECT_NEAR(s["offline_paid"].get<double>(),
                e.counted_minutes * back["offline_per_minute"].get<double>() * e.rate,
                1e-6 * std::max(1.0, s["offline_paid"].get<double>()));
    // What was bought is in the session, on the clock.
    EXPECT_EQ(s["purchases"].get<std::size_t>(), s["bought"].size());
    double session_spent = 0;
    for (const auto& p : s["bought"]) {
      EXPECT_GE(p["clock_seconds"].get<double>(), start);
      EXPECT_LE(p["clock_seconds"].get<double>(), end);
      session_spent += p["price"].get<double>();
    }
    EXPECT_DOUBLE_EQ(session_spent, s["spent"].get<double>());
    const double nothing = s["longest_nothing_affordable_seconds"].get<double>();
    EXPECT_GE(nothing, 0);
    EXPECT_LE(nothing, end - start + 1e-6);
    offline += s["offline_paid"].get<double>();
    sales += s["sales"].get<double>();
    spent += s["spent"].get<double>();
    bought += s["bought"].size();
  }
  // The sessions account for the whole run, and the day sums them up.
  const json& a = r["accounting"];
  EXPECT_DOUBLE_EQ(offline, a["gifts_by_kind"]["offline"].get<double>());
  EXPECT_DOUBLE_EQ(sales, a["sales"].get<double>());
  EXPECT_DOUBLE_EQ(spent, a["purchases"].get<double>());
  EXPECT_EQ(bought, r["purchases"].size());
  ASSERT_EQ(r["days"].size(), 1u);
  const json& day = r["days"][0];
  EXPECT_EQ(day["sessions"], 4);
  EXPECT_EQ(day["purchases"].get<std::size_t>(), bought);
  EXPECT_DOUBLE_EQ(day["offline_paid"].get<double>(), offline);
  EXPECT_NEAR(day["played_seconds"].get<double>(), 4 * 120, 1e-2);
  EXPECT_DOUBLE_EQ(day["money_at_end"].get<double>(), r["record"]["金币"].get<double>());
  std::size_t fewest = bought;
  for (const auto& s : sessions) fewest = std::min(fewest, s["purchases"].get<std::size_t>());
  EXPECT_EQ(day["fewest_purchases_in_a_session"].get<std::size_t>(), fewest);
}

TEST(SimulateChart, DrawsBothCurvesAndStaysFiniteWithoutSamples) {
  // The values include a zero income and money below 1, and the second run is empty. A scale
  // worked out from such data can easily divide by zero.
  const std::vector<std::vector<app::Sample>> runs = {
      {{1, 300, 0, 5}, {2, 1e6, 2e4, 50}, {3, 0.5, 1, 1}}, {}};
  for (const auto& samples : runs) {
    const std::string svg = app::money_chart_svg(samples);
    EXPECT_TRUE(svg.starts_with("<svg")) << svg.substr(0, 40);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // Searches the whole text, so no label in the chart may contain these letters either; a word
    // such as "info" would fail the next check.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    std::size_t lines = 0;
    for (auto at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1))
      ++lines;
    // Both curves are drawn as elements even when there are no samples, so the count is 2 for the
    // empty run as well.
    EXPECT_EQ(lines, 2u);
  }
}

TEST(SimulateFrom, RecordTextsAreTakenFromEachFormAndDamageIsNamed) {
  const std::string record = returning_player(7);
  // Format, version and record are in order, so the checksum is what must be reported.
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
      // The record must come back as the same text in all three forms, not decoded and encoded
      // again.
      EXPECT_EQ(*text, record);
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
