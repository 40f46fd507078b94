#pragma once
// What the sales chain tells the screens. The main screen and the tutorial set these while they
// live; unset, nobody is told. Each is called from one place only.

#include <functional>

#include <glm/vec3.hpp>

namespace chain {

// A truck load sold at the delivery point.
struct Sale {
  double money = 0;
  glm::vec3 where{0.0f};  // the truck, at the barrier
};

struct ScreenHooks {
  // A sale added money: the main screen redraws it (UI_Game.刷新数据) and shows it. Called by
  // the sale.
  static inline std::function<void(const Sale&)> sold;
  // The tutorial's truck reached the end of its return road (UI_引导.动画结束). Called by the
  // fake truck just before it goes away.
  static inline std::function<void()> demo_truck_finished;
  // The tutorial's truck sold its load: what it came to show. Called by the fake truck's sale.
  static inline std::function<void()> demo_truck_sold;

  // Both unset; tests start from here.
  static void reset() {
    sold = nullptr;
    demo_truck_finished = nullptr;
    demo_truck_sold = nullptr;
  }
};

}  // namespace chain
