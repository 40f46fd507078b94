/*
 * Button state and clicks: a held press lasts until release(), a fired one until its timer runs
 * out.
 */
#include "platform/ui/button.hpp"

#include "platform/ui/list.hpp"

namespace platform::ui {

const std::string& Button::text() const {
  return selected_ && !selected_title_.empty() ? selected_title_ : title_;
}

void Button::press() {
  down_ = true;
  if (Component* p = parent())
    if (List* list = p->as<List>()) list->select(*this);
}

void Button::release() {
  down_ = false;
}

void Button::fire_click(bool down_effect, bool invoke) {
  if (down_effect) {
    press();
    // press() has told the list; from here the timer alone carries the look.
    down_ = false;
    // Tested before the timer restarts, so a button fired again while still counting down is not
    // listed twice.
    if (down_timer_ <= 0 && pressing_) pressing_->push_back(this);
    down_timer_ = down_effect_seconds;
  }
  if (invoke) dispatch_click();
}

void Button::click_action() {
  if (mode_ == ButtonMode::toggle) {
    selected_ = !selected_;
    changed_.call(this);
  }
  for (const PageSwitch& s : page_switches_)
    if (s.controller) s.controller->set_selected(s.page);
}

}  // namespace platform::ui
