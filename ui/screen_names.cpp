/*
 * Resolves rows of the name table in a live view: at_path() walks to the row's parent, and the
 * three lookups ask that parent for a child, a controller or a transition, giving nullptr when the
 * parent is not found.
 */
#include "ui/screen_names.hpp"

namespace screen_names {

using platform::ui::Component;

Component* at_path(const Component& root, const ScreenPath& path) {
  // An empty path is the root itself; the cast gives it the non-const type that children have.
  if (path.first.empty()) return const_cast<Component*>(&root);
  Component* c = root.child(path.first);
  if (!c || path.second.empty()) return c;
  return c->child(path.second);
}

Component* find(const Component& view, const ScreenName& row) {
  const Component* parent = at_path(view, row.parent);
  return parent ? parent->child(row.name) : nullptr;
}

platform::ui::Controller* controller(const Component& view, const ScreenName& row) {
  const Component* parent = at_path(view, row.parent);
  return parent ? parent->controller(row.name) : nullptr;
}

platform::ui::Transition* transition(const Component& view, const ScreenName& row) {
  const Component* parent = at_path(view, row.parent);
  return parent ? parent->transition(row.name) : nullptr;
}

}  // namespace screen_names
