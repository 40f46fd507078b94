// A new season in the middle of a run: the factory at its top, its goods on every part of their
// way, goes back to a new player's levels and is reset, and the chain sells again from its start.

#include <gtest/gtest.h>

#include "player/money_ledger.hpp"
#include "player/season.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

class NewSeason : public test::ChainTest {};

// Each moment finds the stations at another point of their rounds; at every one of them the
// new season's first truck sells within minutes, and keeps selling.
TEST_F(NewSeason, TheChainSellsAgainWhateverMomentTheFactoryIsResetAt) {
  for (int moment = 0; moment < 12; ++moment) {
    SCOPED_TRACE("reset after " + std::to_string(60 + 7.3 * moment) + " s at the top");
    GameGlobal::当前角色().levelUptoMax();
    step_seconds(60 + 7.3 * moment);
    player::start_new_season(GameGlobal::当前角色(), GameGlobal::career());
    owner().Init();
    owner().刷新游戏数据();
    for (int window = 0; window < 3; ++window) {
      const auto sales = MoneyLedger::current().sale_count;
      step_seconds(300);
      EXPECT_GT(MoneyLedger::current().sale_count, sales) << "no sale in window " << window;
    }
  }
}

}  // namespace
