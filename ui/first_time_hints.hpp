#pragma once
// First-time hints for what the tutorial leaves out: the tasks, the side buttons, the area
// upgrade and the unlock spots on the map. Each shows once, in the reward pop-up, the first
// time its thing is on the main HUD after the tutorial, but not while the camera shows a new
// part of the map; that it was seen is kept beside the record, under a preference key of its
// own.

#include <string_view>
#include <vector>

class UI_Game;

class FirstTimeHints {
 public:
  explicit FirstTimeHints(UI_Game& screen) : screen_(screen) {}

  // The preference keys under which the hints note that they were seen.
  static std::vector<std::string_view> keys();
  // The next hint whose thing shows, if any may show now.
  void show();
  // No hint before this game time: the camera shows a reveal until then.
  void wait_until(double time) { wait_until_ = time; }

 private:
  UI_Game& screen_;
  double wait_until_ = 0;
};
