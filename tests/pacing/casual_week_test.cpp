// The pace of the shipped tables for a player who comes and goes: the casual player of
// `simulate` plays six five-minute sessions a day for a week, the game closed between them, and
// finds something to buy every time it comes back. The release build plays it (the fixture
// pacing_release_game builds it first).

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/run_binary.hpp"
#include "tests/support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(CasualWeek, EverySessionOfTheFirstWeekFindsAtLeastThreePurchases) {
  const test::TestFolder dir("cocoa-pacing-casual");
  const fs::path file = dir / "report.json";
  const auto run = test::run_binary(
      "simulate --strategy casual --hours 168 --report " + file.string(), "", COCOA_RELEASE_BINARY);
  ASSERT_EQ(run.code, 0) << run.output;
  std::ifstream in(file);
  const json report = json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object()) << run.output;

  const json& sessions = report["sessions"];
  ASSERT_EQ(sessions.size(), 42u) << "six sessions on each of seven days";
  for (const auto& s : sessions)
    EXPECT_GE(s["purchases"].get<int>(), 3)
        << "session " << s["session"] << " (day " << s["day"] << ", "
        << s["time_of_day"].get<std::string>() << ") came back to " << s["came_back_to"].dump();
  EXPECT_TRUE(report["misses"].empty()) << report["misses"].dump();
}

}  // namespace
