#pragma once
// The long game on the main screen: the bonus of the seasons before on the HUD and the start
// screen, the new season's confirmation and its start, and the goal that follows the last task.

#include <array>
#include <cstdint>

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"

class UI_Game;

class SeasonPanel {
 public:
  explicit SeasonPanel(UI_Game& screen) : screen_(screen) {}

  // Its components looked up in the main view, their clicks bound, the season shown.
  void bind(platform::ui::Component& view);
  // The HUD's badge and the start screen's words, redrawn when what they tell changed.
  void show();
  // The new season's panel (page `new_season` of the screen) and the start of the next season.
  void open();
  void start_new_season();
  // The task button's goal after the season's last task.
  void show_goal();

 private:
  UI_Game& screen_;
  platform::ui::Button* button_ = nullptr;
  platform::ui::Component* ready_badge_ = nullptr;
  platform::ui::Component* start_text_ = nullptr;
  platform::ui::Component* panel_ = nullptr;
  platform::ui::Button* start_button_ = nullptr;
  std::array<std::int32_t, 5> shown_{-1};
};
