// The long game of the shipped tables: a player who never leaves sells the factory for a new
// season within the first week and each season comes sooner than the one before; a player who
// comes back six times a day gets there within about twice that time on the clock. The release
// build plays both (the fixture pacing_release_game builds it first).

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/run_binary.hpp"
#include "tests/support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kDay = 24 * 3600;

json week_of(const std::string& strategy) {
  const test::TestFolder dir("cocoa-pacing-long-" + strategy);
  const fs::path file = dir / "report.json";
  const auto run = test::run_binary(
      "simulate --strategy " + strategy + " --hours 168 --report " + file.string(), "",
      COCOA_RELEASE_BINARY);
  EXPECT_EQ(run.code, 0) << run.output;
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// When each new season started, on the clock (the greedy player's clock is its play).
std::vector<double> season_days(const json& report) {
  std::vector<double> days;
  for (const auto& s : report["seasons"])
    days.push_back(s.value("clock_seconds", s["seconds"].get<double>()) / kDay);
  return days;
}

TEST(LongGame, SeasonsComeWithinTheFirstWeekSoonerEachTimeAndForAComingAndGoingPlayerToo) {
  const json greedy = week_of("greedy");
  ASSERT_TRUE(greedy.is_object());
  const std::vector<double> starts = season_days(greedy);
  ASSERT_GE(starts.size(), 2u) << greedy["seasons"].dump();
  double before = starts[0];
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_LT(starts[i] - starts[i - 1], before) << "season " << i + 2 << " took longer";
    before = starts[i] - starts[i - 1];
  }

  const json casual = week_of("casual");
  ASSERT_TRUE(casual.is_object());
  const std::vector<double> casual_starts = season_days(casual);
  ASSERT_FALSE(casual_starts.empty()) << "no new season in the casual player's first week";
  EXPECT_LE(casual_starts[0], 2.2 * starts[0])
      << "the greedy player's first new season came on day " << starts[0];
}

}  // namespace
