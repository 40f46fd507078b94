#pragma once
// An area hot spot: a short tap on it opens the area's technology panel; a drag (the player
// panning the map), a press over the interface or a tap during the tutorial does not.

#include <functional>
#include <string>

#include "platform/engine/game_state.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 功能区域 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<功能区域>& d);

  // The longest press that still counts as a tap, in seconds.
  static constexpr float kTapSeconds = 0.15f;

  // Set by the main screen while it lives: opens the technology panel of an area
  // (`UI_Game.点击类型`). Unset, a tap opens nothing.
  struct PerGame {
    std::function<void(const std::string& 区域名称)> open_area_panel;
  };
  static std::function<void(const std::string& 区域名称)>& open_area_panel() {
    return platform::engine::per_game<PerGame>().open_area_panel;
  }

  void on_created() override;
  void on_frame() override;
  void on_pointer_down(const platform::engine::PointerEvent&) override;
  void on_pointer_up(const platform::engine::PointerEvent&) override;
  void on_drag_start(const platform::engine::PointerEvent&) override;
  void on_drag(const platform::engine::PointerEvent&) override;

  // How long the current press has lasted.
  float time = 0;
  bool countStart = false;
  // "种植区", "生产区" or "管理区".
  std::string 区域类型;

 private:
  void count(bool on);
};
