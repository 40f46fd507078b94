/*
 * Builds the owned tree of components, answers lookups in it and turns nested positions and scales
 * into screen boxes. Children, controllers and transitions are held by unique_ptr, so references
 * handed out by the add methods survive later additions. Upward questions (shown, find_controller,
 * absolute_rect) follow parent_, which add_child sets. Placement does the coordinate arithmetic
 * one level at a time, from the root down.
 */
#include "platform/ui/component.hpp"

#include <algorithm>

#include "platform/ui/transition.hpp"

namespace platform::ui {

std::string_view to_string(Kind kind) {
  switch (kind) {
    case Kind::component:
      return "component";
    case Kind::graph:
      return "graph";
    case Kind::image:
      return "image";
    case Kind::loader:
      return "loader";
    case Kind::text:
      return "text";
    case Kind::button:
      return "button";
    case Kind::list:
      return "list";
    case Kind::progress_bar:
      return "progress_bar";
    case Kind::movie_clip:
      return "movie_clip";
  }
  return "?";
}

bool Gear::passes() const {
  if (!controller) return true;
  // With a controller set, an empty page list matches nothing and so hides the component.
  return std::find(pages.begin(), pages.end(), controller->selected()) != pages.end();
}

Component::Component(Kind kind) : kind_(kind) {}
// Defined here, where transition.hpp makes Transition complete: destroying the pointers in
// transitions_ needs that, and the header only declares the class.
Component::~Component() = default;

bool Component::gears_pass() const {
  return std::all_of(gears_.begin(), gears_.end(), [](const Gear& g) { return g.passes(); });
}

bool Component::shown() const {
  for (const Component* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->gears_pass()) return false;
  return true;
}

const std::string& Component::text() const {
  static const std::string none;
  return none;
}

void Component::set_text(std::string) {}

Component* Component::child_at(int index) const {
  return index >= 0 && index < child_count() ? children_[index].get() : nullptr;
}

Component* Component::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Component* Component::find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Component* below = c->find(name)) return below;
  }
  return nullptr;
}

Component& Component::add_child(std::unique_ptr<Component> child) {
  // The child must not be null; it is dereferenced before the tree takes ownership.
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

Controller* Component::controller(std::string_view name) const {
  for (const auto& c : controllers_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Controller* Component::find_controller(std::string_view name) const {
  for (const Component* c = this; c; c = c->parent_)
    if (Controller* found = c->controller(name)) return found;
  return nullptr;
}

Controller& Component::add_controller(std::vector<std::string> pages, std::string name,
                                      int selected) {
  // Controller takes the name before the pages, the reverse of this method's parameters.
  controllers_.push_back(
      std::make_unique<Controller>(*this, std::move(name), std::move(pages), selected));
  return *controllers_.back();
}

Transition* Component::transition(std::string_view name) const {
  for (const auto& t : transitions_)
    if (t->name() == name) return t.get();
  return nullptr;
}

Transition& Component::add_transition(std::unique_ptr<Transition> transition) {
  transitions_.push_back(std::move(transition));
  return *transitions_.back();
}

void Component::dispatch_click() {
  // The action runs first, so listeners already see the toggled state and the switched pages.
  click_action();
  click_.call(this);
}

void Component::bleed(Vec2 spare) {
  if (bleed_edges_ == 0) return;
  // Only the change since the last call counts: after a spare of 10, one of 30 moves each bleeding
  // edge by 20, and the same spare again by nothing.
  const Vec2 grow{spare.x - bled_.x, spare.y - bled_.y};
  bled_ = spare;
  const auto has = [&](Edge e) { return (bleed_edges_ & static_cast<Edges>(e)) != 0; };
  Vec2 moved{0, 0};
  if (has(Edge::left)) moved.x = grow.x, rect_.w += grow.x;
  if (has(Edge::right)) rect_.w += grow.x;
  if (has(Edge::top)) moved.y = grow.y, rect_.h += grow.y;
  if (has(Edge::bottom)) rect_.h += grow.y;
  rect_.x -= moved.x;
  rect_.y -= moved.y;
  // Children are placed from the parent's top left corner, so when that moves out by 20 their
  // positions grow by 20.
  for (auto& child : children_)
    child->set_position({child->rect_.x + moved.x, child->rect_.y + moved.y});
}

Rect Component::absolute_rect() const {
  std::vector<const Component*> chain;
  for (const Component* c = this; c; c = c->parent_) chain.push_back(c);
  Placement placement;
  // Runs from the root down and stops short of this component, whose own scale box_of applies.
  for (auto it = chain.rbegin(); it + 1 != chain.rend(); ++it) placement = placement.inside(**it);
  return placement.box_of(*this);
}

Rect Placement::box_of(const Component& child) const {
  const Rect& r = child.rect();
  Vec2 s = child.scale();
  // Scaling about the centre shifts the corner by half the lost size: a width of 100 at scale 0.5
  // starts 25 further right and is 50 wide.
  float x = r.x + r.w * (1 - s.x) / 2;
  float y = r.y + r.h * (1 - s.y) / 2;
  return {origin.x + x * scale.x, origin.y + y * scale.y, r.w * s.x * scale.x, r.h * s.y * scale.y};
}

Placement Placement::inside(const Component& child) const {
  Rect box = box_of(child);
  Vec2 s = child.scale();
  return {{box.x, box.y}, {scale.x * s.x, scale.y * s.y}};
}

}  // namespace platform::ui
