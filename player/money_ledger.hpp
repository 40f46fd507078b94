#pragma once
// Where the player's money came from and went, counted at each place that changes it. Nothing
// in the game reads these; they are for whoever watches a run (the simulator's accounts).

#include <cstdint>

#include "platform/engine/game_state.hpp"

struct MoneyLedger {
  double sales = 0;       // trucks at the delivery point
  double rewards = 0;     // tasks claimed
  double investment = 0;  // the investment taken
  double offline = 0;     // earnings of the time away
  double purchases = 0;   // technology levels, unlocks, facilities and managers
  double left_behind = 0;  // money of the factories sold for a new season, less the new start
  std::int64_t sale_count = 0;
  double goods_sold = 0;

  // The one the running game counts into (platform/engine/game_state.hpp).
  static MoneyLedger& current() { return platform::engine::per_game<MoneyLedger>(); }
};
