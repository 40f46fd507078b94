#pragma once
// A controller: a named page switch on a component. Components below it may be shown only on
// some of its pages (gears), and buttons may switch it when clicked.

#include <string>
#include <vector>

#include "platform/ui/event.hpp"

namespace platform::ui {

class Component;

class Controller {
 public:
  Controller(Component& owner, std::string name, std::vector<std::string> pages, int selected);

  const std::string& name() const { return name_; }
  Component& owner() const { return *owner_; }
  int page_count() const { return static_cast<int>(pages_.size()); }
  const std::string& page_name(int page) const;

  int selected() const { return selected_; }
  // Switches to the page and fires the changed event when the page differs. A page the
  // controller lacks changes nothing and gives false.
  bool set_selected(int page);
  Event& on_changed() { return changed_; }

 private:
  Component* owner_;
  std::string name_;
  std::vector<std::string> pages_;
  int selected_;
  Event changed_;
};

}  // namespace platform::ui
