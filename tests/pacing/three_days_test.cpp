// The pace of the shipped tables: the greedy player of `simulate` plays three days, and every
// goal of the pace holds. The run is the release build's (a debug build with the sanitizers
// takes many minutes for it); CTest builds that game first (the fixture pacing_release_game).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/run_binary.hpp"
#include "tests/support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

// The HUD's income when a moment came: the mean of the five minutes of sales before it.
double income_at(const json& report, double seconds) {
  const json& samples = report["samples"];
  const auto minute = static_cast<std::size_t>(seconds / kMinute);
  double sum = 0;
  int count = 0;
  for (std::size_t m = minute >= 5 ? minute - 5 : 0; m <= minute && m < samples.size(); ++m) {
    sum += samples[m]["income_per_minute"].get<double>();
    ++count;
  }
  return count ? sum / count : 0;
}

// One run of three days serves every goal.
TEST(ThreeDays, TheShippedTablesKeepEveryGoalOfThePace) {
  const test::TestFolder dir("cocoa-pacing");
  const fs::path file = dir / "report.json";
  const auto run =
      test::run_binary("simulate --hours 72 --report " + file.string(), "", COCOA_RELEASE_BINARY);
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(file);
  const json report = json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object()) << run.output;

  const json& waits = report["waits"];
  EXPECT_LE(waits["first_purchase_seconds"].get<double>(), 10) << "the first purchase";
  double last = 0, longest_first_hour = 0;
  for (const auto& p : report["purchases"]) {
    const double t = p["seconds"].get<double>();
    if (t > kHour) break;
    longest_first_hour = std::max(longest_first_hour, t - last);
    last = t;
  }
  EXPECT_LE(longest_first_hour, 5 * kMinute) << "a wait in the first hour";
  EXPECT_LE(waits["longest_seconds"].get<double>(), 30 * kMinute)
      << "a wall ending at " << waits["longest_ends_seconds"].get<double>() / kHour << " h";
  ASSERT_FALSE(report["milestones"]["stars"].empty()) << "no star in three days";
  EXPECT_LE(report["milestones"]["stars"][0]["seconds"].get<double>(), kHour) << "the first star";
  // Something new (an area level, a star, a facility, a manager's level, a task reached) at
  // least every 20 minutes.
  EXPECT_LE(waits["longest_without_news_seconds"].get<double>(), 20 * kMinute)
      << "nothing new until " << waits["longest_without_news_ends_seconds"].get<double>() / kHour
      << " h";
  EXPECT_TRUE(report["misses"].empty()) << report["misses"].dump();

  // A task is worth the tap: its reward is at least three minutes of the income shown when the
  // task is reached.
  const json& tasks = report["milestones"]["tasks"];
  ASSERT_FALSE(tasks.empty());
  for (const auto& task : tasks) {
    const double reached = task["reached_seconds"].get<double>();
    EXPECT_GE(task["reward"].get<double>(), 3 * income_at(report, reached))
        << task["name"].get<std::string>() << " reached at " << reached / kHour << " h";
  }
}

}  // namespace
