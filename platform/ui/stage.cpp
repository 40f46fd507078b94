/*
 * Keeps the live views of one package: builds them, moves them on each frame, and turns pointer
 * input into presses and clicks. A finger's down and up both go through the hit test, and a click
 * ends in click_chain, which runs the handlers. The lists of moving views and pressed buttons hold
 * bare pointers into the views, so destroy_view clears them before a view goes. A view that a
 * handler wants destroyed waits in doomed_ until the outermost Busy has ended.
 */
#include "platform/ui/stage.hpp"

#include <algorithm>

#include "platform/ui/button.hpp"

namespace platform::ui {

namespace {

Button* nearest_button(Component* c) {
  for (; c; c = c->parent())
    if (Button* b = c->as<Button>()) return b;
  return nullptr;
}

// Tries the children last to first and before their parent, so the topmost one wins. A child may
// be hit outside its parent's box, since the box is tested only for the component itself.
Component* hit_in(Component& c, const Placement& placement, Vec2 at, bool named_only) {
  if (!c.visible() || !c.gears_pass()) return nullptr;
  Placement inner = placement.inside(c);
  for (int i = c.child_count() - 1; i >= 0; --i)
    if (Component* found = hit_in(*c.child_at(i), inner, at, named_only)) return found;
  if (c.touchable() && (!named_only || !c.name().empty()) && placement.box_of(c).contains(at))
    return &c;
  return nullptr;
}

void bleed_tree(Component& c, Vec2 spare) {
  c.bleed(spare);
  for (int i = 0; i < c.child_count(); ++i) bleed_tree(*c.child_at(i), spare);
}

Component* find_shown(Component& c, std::string_view name) {
  if (!c.visible() || !c.gears_pass()) return nullptr;
  if (c.name() == name) return &c;
  for (int i = 0; i < c.child_count(); ++i)
    if (Component* found = find_shown(*c.child_at(i), name)) return found;
  return nullptr;
}

}  // namespace

Stage::Stage(Package package, Strings strings)
    : package_(std::move(package)), strings_(std::move(strings)) {
  main_ = package_.instantiate(package_.main_view(), &strings_);
  if (!main_) {
    // An empty root stands in, because the other methods use main_->root without a check.
    main_ = std::make_unique<View>();
    main_->root = std::make_unique<Component>();
  }
  adopt(*main_);
  design_ = package_.design_size();
  screen_ = design_;
}

Stage::~Stage() = default;

Component* Stage::create_view(std::string_view name) {
  auto view = package_.instantiate(name, &strings_);
  if (!view) return nullptr;
  // set_spare reaches only the views that exist when it is called, so a later view is given the
  // present spare here.
  bleed_tree(*view->root, spare_);
  adopt(*view);
  views_.push_back(std::move(view));
  return views_.back()->root.get();
}

void Stage::adopt(View& view) {
  for (Button* b : view.buttons) b->set_press_effects(&pressing_);
  if (!view.transitions.empty() || !view.clips.empty()) moving_.push_back(&view);
}

bool Stage::in_view(const Component* c, const View& view) const {
  for (; c; c = c->parent())
    if (c == view.root.get()) return true;
  return false;
}

void Stage::destroy_view(Component* root) {
  if (busy_) {
    doomed_.push_back(root);
    return;
  }
  auto it = std::find_if(views_.begin(), views_.end(),
                         [&](const auto& v) { return v->root.get() == root; });
  // The main view is not in views_, so its root ends here, as does a root queued twice.
  if (it == views_.end()) return;
  // The pointers are cleared before the erase, because in_view climbs the parents of components
  // that must still exist.
  if (in_view(pressed_, **it)) pressed_ = nullptr;
  std::erase(moving_, it->get());
  std::erase_if(pressing_, [&](const Button* b) { return in_view(b, **it); });
  views_.erase(it);
}

void Stage::advance(float dt) {
  {
    Busy busy(*this);
    // A completion handler may create a view, which adds to moving_. Indexing survives the
    // vector's growth, and the fixed n leaves the new view for the next frame.
    for (std::size_t i = 0, n = moving_.size(); i < n; ++i) moving_[i]->advance(dt);
    std::erase_if(pressing_, [dt](Button* b) { return !b->advance(dt); });
  }
  destroy_doomed();
}

Stage::Busy::Busy(Stage& stage) : stage_(stage), was_(stage.busy_) {
  stage.busy_ = true;
}
Stage::Busy::~Busy() {
  // Restores the earlier value instead of false, so a click made inside a handler does not end the
  // outer wait.
  stage_.busy_ = was_;
}

void Stage::destroy_doomed() {
  if (busy_) return;
  auto doomed = std::move(doomed_);
  doomed_.clear();
  for (Component* root : doomed) destroy_view(root);
}

void Stage::set_strings(Strings strings) {
  strings_ = std::move(strings);
  main_->apply(strings_);
  for (auto& view : views_) view->apply(strings_);
}

void Stage::set_design_resolution(Vec2 size) {
  if (size.x > 0 && size.y > 0) design_ = size;
}

void Stage::set_screen_size(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

float Stage::content_scale() const {
  // The smaller ratio lets both sides fit: a design of 750 by 1624 on a screen of 1500 by 1624
  // gives min(2, 1) = 1, and a full screen size of 1500 by 1624.
  return std::min(screen_.x / design_.x, screen_.y / design_.y);
}

Vec2 Stage::screen_to_design(Vec2 pixels) const {
  float s = content_scale();
  return {pixels.x / s, pixels.y / s};
}

Vec2 Stage::full_screen_size() const {
  return screen_to_design(screen_);
}

void Stage::make_full_screen(Component& root) const {
  Vec2 size = full_screen_size();
  root.set_rect({0, 0, size.x, size.y});
}

void Stage::set_spare(Vec2 spare) {
  if (spare == spare_) return;
  spare_ = spare;
  bleed_tree(*main_->root, spare_);
  for (auto& view : views_) bleed_tree(*view->root, spare_);
}

void Stage::set_pointer(Vec2 at) {
  pointer_ = at;
}
void Stage::clear_pointer() {
  pointer_.reset();
}

Component* Stage::hit(Vec2 at, bool named_only) const {
  return hit_in(*main_->root, Placement{}, at, named_only);
}

Component* Stage::touch_target() const {
  return pointer_ ? hit(*pointer_, true) : nullptr;
}

void Stage::pointer_down(Vec2 at) {
  set_pointer(at);
  pressed_ = hit(at, false);
  if (Button* b = nearest_button(pressed_)) b->press();
}

void Stage::pointer_up(Vec2 at) {
  set_pointer(at);
  Component* pressed = std::exchange(pressed_, nullptr);
  if (!pressed) return;
  // The button is released even when the finger has slid off it; only the click needs the same
  // component under the finger.
  if (Button* b = nearest_button(pressed)) b->release();
  if (hit(at, false) == pressed) click_chain(*pressed);
}

Component* Stage::shown(std::string_view name) {
  return find_shown(*main_->root, name);
}

bool Stage::click(std::string_view name) {
  Component* target = shown(name);
  if (!target) return false;
  set_pointer(target->absolute_rect().centre());
  if (Button* b = nearest_button(target)) b->fire_click(true, false);
  click_chain(*target);
  return true;
}

void Stage::click_chain(Component& target) {
  if (Button* b = nearest_button(&target); b && !b->sound().empty()) play_sound(b->sound());
  // The chain is taken before any handler runs, so a handler that changes parents does not change
  // who gets the click.
  std::vector<Component*> chain;
  for (Component* c = &target; c; c = c->parent()) chain.push_back(c);
  {
    Busy busy(*this);
    for (Component* c : chain) c->dispatch_click();
  }
  destroy_doomed();
}

void Stage::play_sound(std::string_view name) {
  if (!sound_ || name.empty()) return;
  // A full queue drops its oldest sound.
  if (sounds_.size() == kMostPendingSounds) sounds_.erase(sounds_.begin());
  sounds_.emplace_back(name);
}

std::vector<std::string> Stage::take_sounds() {
  return std::exchange(sounds_, {});
}

std::vector<DrawItem> Stage::draw_list() const {
  return draw_list(*main_->root);
}

std::vector<DrawItem> Stage::draw_list(const Component& root) const {
  return make_draw_list(root, package_.icons());
}

}  // namespace platform::ui
