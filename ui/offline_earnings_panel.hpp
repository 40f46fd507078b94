#pragma once
// The offline earnings panel: what the factory earned while the player was away, shown once a
// run after the start screen, collected plain or doubled (a doubling that comes back hours
// after its use), or plain when the run ends without it.

#include <cstdint>

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"

class UI_Game;

class OfflineEarningsPanel {
 public:
  explicit OfflineEarningsPanel(UI_Game& screen) : screen_(screen) {}

  // The panel's texts looked up in the main view.
  void bind(platform::ui::Component& view);
  // The panel, once the player is in and was away long enough.
  void 显示离线收益();
  // Paid once a run.
  void 收取离线收益(std::int32_t rate);
  void collect_doubled();

  bool 离线收益已领取 = false;

 private:
  // The offline panel's doubled collection: a charge that comes back a while after its use.
  double doubler_wait() const;
  void show_doubler();

  UI_Game& screen_;
  platform::ui::Component* 离线收益说明 = nullptr;
  platform::ui::Button* 离线双倍按钮 = nullptr;
};
