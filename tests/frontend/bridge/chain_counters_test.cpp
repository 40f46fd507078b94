// The developer's overlay reads the goods chain as it stands: a new player's factory at the
// start, and its sales after a while of play, which must be the money the record gained.

#include "frontend/bridge/chain_counters.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "app/session.hpp"
#include "frontend/bridge/developer_overlay.hpp"
#include "platform/engine/game_state.hpp"
#include "player/game_global.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;
using frontend::bridge::read_chain_counters;

namespace {

TEST(ChainCounters, ANewPlayersFactoryAndItsFirstSales) {
  {
    platform::engine::GameState no_game;
    platform::engine::GameState::Scope scope(no_game);
    EXPECT_FALSE(read_chain_counters().world) << "no world owner, nothing to read";
  }

  const test::TestFolder dir("cocoa-counters", test::FolderStart::absent);
  app::Options o;
  o.assets = COCOA_ASSETS;
  o.data_dir = dir.path();
  o.log_level = platform::engine::LogLevel::off;
  {
    app::Session session(o);
    ASSERT_TRUE(session.start());
    session.step(1.0f / 30);
    auto n = read_chain_counters();
    ASSERT_TRUE(n.world);
    // The first plot's eight trees with both harvests, the pile a new game starts with.
    EXPECT_EQ(n.cocoa_on_trees, 16);
    EXPECT_EQ(n.collection_pile, 4);
    EXPECT_EQ(n.sales, 0);

    const double money = GameGlobal::当前角色().金币();
    MoneyRate rate;
    for (int i = 0; i < 240 * 30; ++i) {
      session.step(1.0f / 30);
      if (i % 30 == 0) rate.add(session.engine().time(), read_chain_counters().sales_money);
    }
    n = read_chain_counters();
    EXPECT_GT(n.sales, 0);
    EXPECT_DOUBLE_EQ(n.sales_money, GameGlobal::当前角色().金币() - money)
        << "a new player's only income is the sales";
    EXPECT_LT(n.cocoa_on_trees, 16);
    EXPECT_GT(rate.per_minute(), 0.0);
    EXPECT_LE(rate.per_minute(), n.sales_money);
    session.finish();
  }
}

}  // namespace
