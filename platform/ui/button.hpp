#pragma once
// A button: a title, an icon, a selected state, an optional toggle mode and the page switches
// the layout gives it. A click toggles a toggle button (firing its changed event), then sets
// each page switch, then calls the click listeners.

#include <string>
#include <vector>

#include "platform/ui/component.hpp"

namespace platform::ui {

enum class ButtonMode { common, toggle };

// Sets the controller to the page when the button is clicked.
struct PageSwitch {
  Controller* controller = nullptr;
  int page = 0;
};

class Button : public Component {
 public:
  static constexpr Kind kind_of = Kind::button;
  // How long a fired click shows the button pressed.
  static constexpr float down_effect_seconds = 0.1f;

  Button() : Component(Kind::button) { set_touchable(true); }

  // The title shown: the selected title while selected, when there is one.
  const std::string& text() const override;
  void set_text(std::string text) override { title_ = std::move(text); }
  const std::string& title() const { return title_; }
  void set_title(std::string title) { title_ = std::move(title); }
  const std::string& selected_title() const { return selected_title_; }
  void set_selected_title(std::string title) { selected_title_ = std::move(title); }
  const std::string& title_id() const { return title_id_; }
  void set_title_id(std::string id) { title_id_ = std::move(id); }
  const std::string& selected_title_id() const { return selected_title_id_; }
  void set_selected_title_id(std::string id) { selected_title_id_ = std::move(id); }

  const std::string& icon() const { return icon_; }
  void set_icon(std::string icon) { icon_ = std::move(icon); }

  ButtonMode mode() const { return mode_; }
  void set_mode(ButtonMode mode) { mode_ = mode; }
  bool selected() const { return selected_; }
  // Sets the state without firing the changed event.
  void set_selected(bool selected) { selected_ = selected; }
  // Fired when a click toggles the button.
  Event& on_changed() { return changed_; }

  const std::string& sound() const { return sound_; }
  void set_sound(std::string sound) { sound_ = std::move(sound); }

  const std::vector<PageSwitch>& page_switches() const { return page_switches_; }
  void add_page_switch(PageSwitch page_switch) { page_switches_.push_back(page_switch); }

  // A click made by code. down_effect shows the press for a moment (a list item under it
  // becomes the list's selection); invoke performs the click itself.
  void fire_click(bool down_effect, bool invoke);

  // The pressed look, as under a finger.
  bool down() const { return down_ || down_timer_ > 0; }
  void press();
  void release();
  // A fired click's pressed look counts down; false once it is over.
  bool advance(float dt) {
    if (down_timer_ > 0) down_timer_ -= dt;
    return down_timer_ > 0;
  }
  // The list the button joins while a fired click shows it pressed (its stage's), so that a
  // frame counts down only the buttons that show one.
  void set_press_effects(std::vector<Button*>* pressing) { pressing_ = pressing; }

 protected:
  void click_action() override;

 private:
  std::string title_;
  std::string selected_title_;
  std::string title_id_;
  std::string selected_title_id_;
  std::string icon_;
  std::string sound_;
  ButtonMode mode_ = ButtonMode::common;
  bool selected_ = false;
  bool down_ = false;
  float down_timer_ = 0;
  std::vector<Button*>* pressing_ = nullptr;
  std::vector<PageSwitch> page_switches_;
  Event changed_;
};

}  // namespace platform::ui
