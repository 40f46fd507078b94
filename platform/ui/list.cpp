/*
 * Lays out a list's visible children in rows and keeps the selection only in the buttons' own
 * flags, with no stored index.
 */
#include "platform/ui/list.hpp"

#include <algorithm>

namespace platform::ui {

Button* List::item_at(int index) const {
  Component* c = child_at(index);
  return c ? c->as<Button>() : nullptr;
}

void List::set_layout(int columns, Vec2 gap) {
  // arrange() takes a remainder by this, so it must not be zero.
  columns_ = std::max(columns, 1);
  gap_ = gap;
}

void List::arrange() {
  float x = 0, y = 0, row_height = 0;
  int placed = 0;
  for (int i = 0; i < child_count(); ++i) {
    // A hidden item takes no place: the list closes up over it (arrange again after a change).
    if (!child_at(i)->visible()) continue;
    // Counts shown items only: with 2 columns the third has placed - 1 = 2 and starts a row.
    if (placed++ > 0 && (placed - 1) % columns_ == 0) {
      x = 0;
      y += row_height + gap_.y;
      row_height = 0;
    }
    Component* item = child_at(i);
    item->set_position({x, y});
    x += item->rect().w + gap_.x;
    row_height = std::max(row_height, item->rect().h);
  }
}

int List::selected_index() const {
  for (int i = 0; i < item_count(); ++i)
    if (Button* b = item_at(i); b && b->selected()) return i;
  return -1;
}

void List::select(Button& item) {
  if (selection_ == Selection::none) return;
  // An item from outside this list leaves nothing selected; no changed event fires.
  for (int i = 0; i < item_count(); ++i)
    if (Button* b = item_at(i)) b->set_selected(b == &item);
}

}  // namespace platform::ui
