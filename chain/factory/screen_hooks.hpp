#pragma once
// What the sales chain tells the screens. The main screen and the tutorial set these while they
// live; unset, nobody is told. Each is called from one place only.

#include <functional>

#include <glm/vec3.hpp>

#include "platform/engine/game_state.hpp"

namespace chain {

// A truck load sold at the delivery point.
struct Sale {
  double money = 0;
  glm::vec3 where{0.0f};  // the truck, at the barrier
};

// One running game's hooks (platform/engine/game_state.hpp).
struct ScreenHooks {
  // A sale added money: the main screen redraws it (UI_Game.刷新数据) and shows it. Called by
  // the sale.
  std::function<void(const Sale&)> sold_;
  // The tutorial's truck reached the end of its return road (UI_引导.动画结束). Called by the
  // fake truck just before it goes away.
  std::function<void()> demo_truck_finished_;
  // The tutorial's truck sold its load: what it came to show. Called by the fake truck's sale.
  std::function<void()> demo_truck_sold_;

  static ScreenHooks& current() { return platform::engine::per_game<ScreenHooks>(); }
  static std::function<void(const Sale&)>& sold() { return current().sold_; }
  static std::function<void()>& demo_truck_finished() { return current().demo_truck_finished_; }
  static std::function<void()>& demo_truck_sold() { return current().demo_truck_sold_; }
};

}  // namespace chain
