#pragma once
// The retained UI tree. A component has a name, a rectangle in its parent's coordinates, a
// look, children in drawing order (later ones on top), and may own controllers and
// transitions. Every component takes clicks; buttons add toggling and page switches.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/controller.hpp"
#include "platform/ui/event.hpp"
#include "platform/ui/geometry.hpp"
#include "platform/ui/look.hpp"

namespace platform::ui {

class Transition;

enum class Kind { component, graph, image, loader, text, button, list, progress_bar, movie_clip };

std::string_view to_string(Kind kind);

// The sides of a component that reach past the design area to the screen's edge.
enum class Edge : std::uint8_t { left = 1, top = 2, right = 4, bottom = 8 };
using Edges = std::uint8_t;

// Shown only while the controller is on one of the pages.
struct Gear {
  Controller* controller = nullptr;
  std::vector<int> pages;

  bool passes() const;
};

class Component {
 public:
  static constexpr Kind kind_of = Kind::component;

  explicit Component(Kind kind = Kind::component);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Kind kind() const { return kind_; }
  // This component as the given class, or nullptr when it is of another kind.
  template <class T>
  T* as() {
    if constexpr (std::is_same_v<T, Component>)
      return this;
    else
      return kind_ == T::kind_of ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    return const_cast<Component*>(this)->as<T>();
  }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  const Rect& rect() const { return rect_; }
  void set_rect(Rect rect) { rect_ = rect; }
  Vec2 position() const { return {rect_.x, rect_.y}; }
  void set_position(Vec2 p) { rect_.x = p.x, rect_.y = p.y; }
  void set_size(float w, float h) { rect_.w = w, rect_.h = h; }

  // A background or a cover: on a screen of another shape than the design, each of these
  // edges moves out by the room the screen has to spare on its side (spare: on each side,
  // in design pixels), and what is inside stays where it was.
  Edges bleed_edges() const { return bleed_edges_; }
  void set_bleed_edges(Edges edges) { bleed_edges_ = edges; }
  void bleed(Vec2 spare);

  // The component's own flag; shown() also asks its gears and its ancestors.
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  bool shown() const;

  bool touchable() const { return touchable_; }
  void set_touchable(bool touchable) { touchable_ = touchable; }
  // Muted: drawn in its look's muted colours, and so is everything below it (a button the
  // player cannot use yet). It still takes touches.
  bool muted() const { return muted_; }
  void set_muted(bool muted) { muted_ = muted; }
  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { alpha_ = alpha; }
  // Scale about the component's centre.
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 scale) { scale_ = scale; }

  const Look& look() const { return look_; }
  Look& look() { return look_; }

  // The text a text field shows or a button's title; "" for other kinds.
  virtual const std::string& text() const;
  virtual void set_text(std::string text);

  Component* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Component* child_at(int index) const;
  // The first direct child of that name.
  Component* child(std::string_view name) const;
  template <class T>
  T* child_as(std::string_view name) const {
    Component* c = child(name);
    return c ? c->as<T>() : nullptr;
  }
  // The first component of that name below this one, depth first in drawing order.
  Component* find(std::string_view name) const;
  Component& add_child(std::unique_ptr<Component> child);

  const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
  Controller* controller(std::string_view name) const;
  // The controller of that name on this component or the nearest ancestor that has one.
  Controller* find_controller(std::string_view name) const;
  Controller& add_controller(std::vector<std::string> pages, std::string name, int selected = 0);

  const std::vector<std::unique_ptr<Transition>>& transitions() const { return transitions_; }
  Transition* transition(std::string_view name) const;
  Transition& add_transition(std::unique_ptr<Transition> transition);

  const std::vector<Gear>& gears() const { return gears_; }
  void add_gear(Gear gear) { gears_.push_back(std::move(gear)); }
  bool gears_pass() const;

  Event& on_click() { return click_; }
  // A click on this component: its own action (a button toggles and switches pages), then
  // its click listeners.
  void dispatch_click();

  // Its rectangle on the design screen, through every ancestor's position and scale.
  Rect absolute_rect() const;

 protected:
  virtual void click_action() {}

 private:
  Kind kind_;
  std::string name_;
  Rect rect_;
  bool visible_ = true;
  bool touchable_ = false;
  bool muted_ = false;
  float alpha_ = 1;
  Vec2 scale_{1, 1};
  Edges bleed_edges_ = 0;
  Vec2 bled_;  // the spare room the rectangle has grown by so far
  Look look_;
  Component* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  std::vector<Gear> gears_;
  Event click_;
};

// The placement of a component's box inside its parent, given the parent's own placement:
// the origin of the parent's coordinates on the screen and its accumulated scale.
struct Placement {
  Vec2 origin;
  Vec2 scale{1, 1};

  // The child's box on the screen and the placement of the child's own coordinates.
  Rect box_of(const Component& child) const;
  Placement inside(const Component& child) const;
};

}  // namespace platform::ui
