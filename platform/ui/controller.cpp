/*
 * Holds the selected page number, refuses pages outside the list and tells listeners only of a
 * real change.
 */
#include "platform/ui/controller.hpp"

namespace platform::ui {

Controller::Controller(Component& owner, std::string name, std::vector<std::string> pages,
                       int selected)
    : owner_(&owner), name_(std::move(name)), pages_(std::move(pages)), selected_(selected) {
  // An empty page list also ends at 0, though no such page exists.
  if (selected_ < 0 || selected_ >= page_count()) selected_ = 0;
}

const std::string& Controller::page_name(int page) const {
  static const std::string none;
  return page >= 0 && page < page_count() ? pages_[page] : none;
}

bool Controller::set_selected(int page) {
  if (page < 0 || page >= page_count()) return false;
  if (page == selected_) return true;
  selected_ = page;
  // selected_ is already new here, so a listener that selects this page again returns early.
  changed_.call(owner_);
  return true;
}

}  // namespace platform::ui
