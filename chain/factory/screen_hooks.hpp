#pragma once
// What the sales chain tells the screens. The main screen and the tutorial set these while they
// live; unset, nobody is told. Each is called from one place only.

#include <functional>

namespace chain {

struct ScreenHooks {
  // A sale added money: the main screen redraws it (UI_Game.刷新数据). Called by the sale.
  static inline std::function<void()> refresh_money;
  // The tutorial's truck reached the end of its return road (UI_引导.动画结束). Called by the
  // fake truck just before it goes away.
  static inline std::function<void()> demo_truck_finished;

  // Both unset; tests start from here.
  static void reset() {
    refresh_money = nullptr;
    demo_truck_finished = nullptr;
  }
};

}  // namespace chain
