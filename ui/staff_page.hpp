#pragma once
// The staff page of the technology panel: a card for each manager with what it does now and at
// its next level and its hire or level-up button; the hire's reveal; and the chores that hired
// managers do while the game is open.

#include <array>
#include <cstdint>
#include <string>

#include "data/staff_table.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"

class UI_Game;

class StaffPage {
 public:
  explicit StaffPage(UI_Game& screen) : screen_(screen) {}

  // The cards and the page's tab looked up in the main view, their clicks bound.
  void bind(platform::ui::Component& view);
  void open();
  void hire(data::Staff staff);
  void show();
  // One frame of the hired managers' chores.
  void do_chores();
  // The page's tab, shown as not chosen (another tab of the panel is).
  void leave_tab();

 private:
  // What a manager does at a level, and at the next one when `with_next` and there is one.
  std::string effect(data::Staff staff, std::int32_t level, bool with_next) const;

  UI_Game& screen_;
  struct Card {
    platform::ui::Component* level = nullptr;
    platform::ui::Component* effect = nullptr;
    platform::ui::Button* hire = nullptr;
    platform::ui::Component* top = nullptr;
  };
  std::array<Card, data::kStaffCount> cards_{};
  platform::ui::Button* tab_ = nullptr;
};
