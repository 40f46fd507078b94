#pragma once
// The short pop-up of a reward moment (a star, a hire, a season, a first-time hint): one at a
// time, the next when it is closed.

#include <deque>
#include <string>

#include "platform/ui/component.hpp"
#include "platform/ui/controller.hpp"

class UI_Game;

class RewardPopUp {
 public:
  explicit RewardPopUp(UI_Game& screen) : screen_(screen) {}

  // The pop-up looked up in the main view, its button bound.
  void bind(platform::ui::Component& view);
  void show(std::string icon, std::string title, std::string text);
  // Showing one, or one waiting.
  bool busy() const;

 private:
  void next();

  UI_Game& screen_;
  struct Reward {
    std::string icon, title, text;
  };
  std::deque<Reward> rewards_;
  platform::ui::Controller* 奖励控制器 = nullptr;
  platform::ui::Component* 奖励面板 = nullptr;
};
