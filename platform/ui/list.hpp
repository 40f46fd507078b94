#pragma once
// A list of buttons laid out in rows of a given number of columns. With single selection the
// item last pressed is the selected one.

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"

namespace platform::ui {

enum class Selection { none, single };

class List : public Component {
 public:
  static constexpr Kind kind_of = Kind::list;

  List() : Component(Kind::list) {}

  int item_count() const { return child_count(); }
  // The item at the index, or nullptr past the end.
  Button* item_at(int index) const;

  int columns() const { return columns_; }
  Vec2 gap() const { return gap_; }
  void set_layout(int columns, Vec2 gap);
  // Places the shown items in rows, left to right, from the list's top-left corner; a hidden
  // one takes no place.
  void arrange();

  Selection selection() const { return selection_; }
  void set_selection(Selection selection) { selection_ = selection; }
  // The selected item's index, -1 for none.
  int selected_index() const;
  void select(Button& item);

 private:
  int columns_ = 1;
  Vec2 gap_;
  Selection selection_ = Selection::single;
};

}  // namespace platform::ui
