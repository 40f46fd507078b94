#pragma once
// The drying yard itself: only the battery-unlock prompt, which offers a pack on the main
// screen's unlock panel and buys nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"

class 晾晒场 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒场>& d);

  // Set by the main screen while it lives: its unlock panel (`显示解锁界面`) with a title, a
  // description and a price text. Unset, the prompt shows nothing.
  using UnlockPanel = std::function<void(const std::string& title, const std::string& describe,
                                         const std::string& coin)>;
  struct PerGame {
    UnlockPanel 显示解锁界面;
  };
  static UnlockPanel& 显示解锁界面() { return platform::engine::per_game<PerGame>().显示解锁界面; }

  // Pack 1 for index 0, pack 2 for any other.
  void OnClickUnlockBattery(std::int32_t index);
};
