// The whole goods chain, from the trees to the money: a new player's headless run of the real
// game sells loads, and with every count at its top every truck keeps completing circuits and
// the money grows steadily. The run of several game hours is a manual one: run test_game of
// the release build with --gtest_also_run_disabled_tests --gtest_filter='WholeChain.DISABLED_*'.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "player/record_json.hpp"
#include "tests/chain/chain_fixture.hpp"
#include "tests/support/files.hpp"

namespace {

namespace fs = std::filesystem;

class WholeChain : public test::ChainTest {
 protected:
  // Game time per window and the money and circuits of each truck in it.
  struct Window {
    double money = 0;
    std::vector<int> circuits;
  };

  // Every count at its top, then `windows` windows of `seconds` each.
  std::vector<Window> run_at_the_top(int windows, double seconds) {
    GameGlobal::当前角色().levelUptoMax();
    step();
    std::vector<货车*> trucks;
    for (const auto& ref : 货车::货车列表()) trucks.push_back(ref.get());
    std::vector<State> last(trucks.size());
    std::vector<Window> out;
    for (int w = 0; w < windows; ++w) {
      Window window{0, std::vector<int>(trucks.size(), 0)};
      const double start = GameGlobal::当前角色().金币();
      const int frames = static_cast<int>(seconds / kDt);
      for (int f = 0; f < frames; ++f) {
        step();
        for (std::size_t i = 0; i < trucks.size(); ++i) {
          // Back at the depot (the next start may come in the same frame).
          if (trucks[i]->state != State::巡逻 && last[i] == State::巡逻) ++window.circuits[i];
          last[i] = trucks[i]->state;
        }
      }
      window.money = GameGlobal::当前角色().金币() - start;
      out.push_back(window);
    }
    return out;
  }
};

TEST_F(WholeChain, ANewPlayersHeadlessRunSellsLoads) {
  const test::TestFolder dir("cocoa-whole-chain", test::FolderStart::absent);
  const std::string command = std::string(COCOA_BINARY) +
                              " run --headless --seconds 600 --log-level error --assets " +
                              COCOA_ASSETS + " --data-dir " + dir.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0) << output;

  std::ifstream prefs(dir / "prefs.json");
  ASSERT_TRUE(prefs) << "no preference file in " << dir.path();
  std::stringstream text;
  text << prefs.rdbuf();
  const auto stored = nlohmann::json::parse(text.str());
  std::string error;
  const auto record = player::decode_record(
      stored.at(std::string(GameGlobal::kRecordKey)).get<std::string>(), &error);
  ASSERT_TRUE(record) << error;
  EXPECT_GT(record->金币(), 300);
}

TEST_F(WholeChain, AtTheTopEveryTruckCompletesCircuitsAndTheMoneyKeepsGrowing) {
  const auto windows = run_at_the_top(3, 60);
  for (std::size_t w = 0; w < windows.size(); ++w) {
    SCOPED_TRACE("window " + std::to_string(w));
    EXPECT_GT(windows[w].money, 0);
    if (w == 0) continue;  // the first loads are still on their way
    for (std::size_t t = 0; t < windows[w].circuits.size(); ++t)
      EXPECT_GE(windows[w].circuits[t], 1) << "truck " << t + 1;
  }
}

TEST_F(WholeChain, DISABLED_SeveralHoursAtTheTop) {
  const auto windows = run_at_the_top(6, 1800);
  for (std::size_t w = 0; w < windows.size(); ++w) {
    std::string circuits;
    for (int c : windows[w].circuits) circuits += " " + std::to_string(c);
    std::printf("half hour %zu: money +%.0f, circuits per truck:%s\n", w + 1, windows[w].money,
                circuits.c_str());
    EXPECT_GT(windows[w].money, 0);
  }
}

}  // namespace
