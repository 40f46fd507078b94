#include "platform/engine/scene.hpp"

#include <algorithm>

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"

namespace platform::engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
  for (auto& slot : slots_.slots_) delete slot.object;
}

SceneObject* Scene::create_unplaced(std::string name, SceneObject* parent, bool active) {
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.slots_.size());
    slots_.slots_.emplace_back();
  }
  auto* object = new SceneObject(*this, slots_, index, std::move(name));
  slots_.slots_[index].object = object;
  object->active_self_ = active;
  append(*object, parent);
  ++live_objects_;
  ++objects_made_;
  return object;
}

void Scene::append(SceneObject& object, SceneObject* parent) {
  object.parent_ = parent;
  object.depth_ = parent ? parent->depth_ + 1 : 0;
  object.sibling_key_ = next_sibling_key_++;
  if (parent) {
    parent->children_.push_back(&object);
    parent->children_dirty_ = false;  // the newcomer's values may be worked out already
  } else {
    roots_.push_back(&object);
  }
}

void Scene::mark_awake(SceneObject& object) {
  object.awake_ = true;
  for (SceneObject* child : object.children_) mark_awake(*child);
}

void Scene::place(SceneObject& root) {
  mark_awake(root);
  update_active_flags(root, root.parent_ ? root.parent_->active_ : true);
}

SceneObject* Scene::create(std::string name, SceneObject* parent, bool active) {
  SceneObject* object = create_unplaced(std::move(name), parent, active);
  if (!parent || parent->awake_) place(*object);
  return object;
}

void Scene::update_active_flags(SceneObject& object, bool parent_active) {
  if (!object.awake_ || object.destroying_) return;
  bool now_active = parent_active && object.active_self_;
  if (now_active != object.active_) {
    object.active_ = now_active;
    ++activity_changes_;
    queue_list_checks(object);
    if (now_active)
      on_activated(object);
    else
      on_deactivated(object);
  }
  // The callbacks above may have changed the children or this object's flag again, or freed a
  // child: walk a copy of the list by handles, on a stack that every level of the walk shares (no
  // allocation once it has grown).
  const std::size_t begin = walk_stack_.size();
  for (SceneObject* child : object.children_) walk_stack_.emplace_back(child);
  const std::size_t end = walk_stack_.size();
  for (std::size_t i = begin; i < end; ++i) {
    SceneObject* child = walk_stack_[i].get();
    if (!child || child->parent_ != &object) continue;
    update_active_flags(*child, object.active_);
  }
  walk_stack_.resize(begin);
}

void Scene::create_component(Component& c) {
  if (c.created_) return;
  c.created_ = true;
  c.on_created();
}

void Scene::queue_first_frame(Component& c) {
  if (c.first_frame_done_ || c.first_frame_queued_) return;
  c.first_frame_queued_ = true;
  first_frame_queue_.push_back({&c, ObjectRef(c.object_)});
}

void Scene::on_activated(SceneObject& object) {
  ObjectRef self(&object);
  // A copy of the list, as above: the callbacks may add components.
  const std::size_t begin = component_stack_.size();
  for (auto& c : object.components_) component_stack_.push_back(c.get());
  const std::size_t end = component_stack_.size();
  for (std::size_t i = begin; i < end; ++i) {
    Component* c = component_stack_[i];
    if (!self || !object.active_) break;
    create_component(*c);
    if (!self || !object.active_) break;
    c->on_became_active();
    queue_first_frame(*c);
  }
  component_stack_.resize(begin);
}

void Scene::on_deactivated(SceneObject& object) {
  for (auto& c : object.components_)
    if (c->created_) c->on_became_inactive();
}

void Scene::detach(SceneObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  object.parent_ = nullptr;
}

void Scene::destroy(SceneObject& object, double delay) {
  destructions_.push_back({engine_.time() + delay, ObjectRef(&object)});
}

void Scene::mark_destroying(SceneObject& object) {
  object.destroying_ = true;
  for (SceneObject* child : object.children_) mark_destroying(*child);
}

void Scene::destroy_tree(SceneObject& object) {
  for (auto& c : object.components_) {
    if (!c->created_) continue;
    if (object.active_) c->on_became_inactive();
    c->on_destroyed();
  }
  std::vector<SceneObject*> children = object.children_;
  for (SceneObject* child : children) destroy_tree(*child);
}

void Scene::release(SceneObject& object) {
  for (SceneObject* child : object.children_) release(*child);
  for (auto& c : object.components_)
    if (c->listed_) lists_hold_destroyed_ = true;
  SlotTable::Slot& slot = slots_.slots_[object.index_];
  ++slot.generation;
  free_slots_.push_back(object.index_);
  --live_objects_;
  ++objects_destroyed_;
  delete slot.object;
  slot.object = nullptr;
}

void Scene::destroy_immediate(SceneObject& object) {
  if (object.destroying_) return;
  mark_destroying(object);
  if (object.awake_) destroy_tree(object);
  detach(object);
  // Queued first frames and list entries of the tree are not reached any more.
  release(object);
}

void Scene::destroy_all() {
  while (!roots_.empty()) destroy_immediate(*roots_.front());
  destructions_.clear();
}

static SceneObject* find_in(SceneObject& object, std::string_view name) {
  if (!object.active()) return nullptr;
  if (object.name() == name) return &object;
  for (SceneObject* child : object.children())
    if (SceneObject* found = find_in(*child, name)) return found;
  return nullptr;
}

SceneObject* Scene::find(std::string_view name) const {
  for (SceneObject* root : roots_)
    if (SceneObject* found = find_in(*root, name)) return found;
  return nullptr;
}

SceneObject* Scene::find_path(std::string_view path) const {
  if (path.empty() || path.front() != '/') return nullptr;
  path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (SceneObject* root : roots_) {
    if (root->name() != first) continue;
    return slash == std::string_view::npos ? root : root->descendant(path.substr(slash + 1));
  }
  return nullptr;
}

// The animator's class is told by its registered type, not by comparing type names.
bool Scene::listed(const Component& c) const {
  return c.type_->ticks || c.type_ == animator_type_;
}

void Scene::queue_list_check(Component& c) {
  if (c.list_check_queued_) return;
  if (!animator_type_) animator_type_ = &engine_.registry().type_of(typeid(Animator));
  if (!listed(c)) return;
  c.list_check_queued_ = true;
  list_changes_.push_back({&c, ObjectRef(c.object_)});
}

void Scene::queue_list_checks(SceneObject& object) {
  for (auto& c : object.components_) queue_list_check(*c);
}

// A moved subtree takes another place in scene order: its listed components are put again.
void Scene::queue_reorder(SceneObject& object) {
  object.depth_ = object.parent_ ? object.parent_->depth_ + 1 : 0;
  for (auto& c : object.components_) {
    if (!c->listed_) continue;
    c->reorder_ = true;
    queue_list_check(*c);
  }
  for (SceneObject* child : object.children_) queue_reorder(*child);
}

// Scene order: a depth-first walk of the roots, an object's components (in the order they were
// added) before its children. Siblings' keys grow in the order they were put under the parent.
bool Scene::before_in_scene_order(const Component& a, const Component& b) {
  const SceneObject* x = a.object_;
  const SceneObject* y = b.object_;
  if (x == y) return a.index_ < b.index_;
  std::uint32_t dx = x->depth_, dy = y->depth_;
  while (dx > dy) x = x->parent_, --dx;
  while (dy > dx) y = y->parent_, --dy;
  // One is the other's ancestor: the ancestor comes first.
  if (x == y) return a.object_->depth_ < b.object_->depth_;
  while (x->parent_ != y->parent_) x = x->parent_, y = y->parent_;
  return x->sibling_key_ < y->sibling_key_;
}

void Scene::insert_in_order(std::vector<Entry>& list, Component& c) {
  auto at = std::upper_bound(list.begin(), list.end(), c, [](const Component& c, const Entry& e) {
    return before_in_scene_order(c, *e.component);
  });
  list.insert(at, {&c, ObjectRef(c.object_)});
  c.listed_ = true;
}

void Scene::apply_list_changes() {
  if (lists_hold_destroyed_) {
    auto gone = [](const Entry& e) { return !e.object; };
    std::erase_if(tick_list_, gone);
    std::erase_if(animator_list_, gone);
    lists_hold_destroyed_ = false;
  }
  if (list_changes_.empty()) return;
  // Every leaving or moving entry goes before any is put back: the search needs a list in order.
  for (const Entry& change : list_changes_) {
    if (!change.object) continue;  // destroyed: its entry, if any, went above
    Component& c = *change.component;
    if (!c.listed_ || (c.object_->active_ && !c.reorder_ && !c.idle_)) continue;
    auto& list = list_of(c);
    list.erase(std::find_if(list.begin(), list.end(),
                            [&](const Entry& e) { return e.component == &c; }));
    c.listed_ = false;
  }
  for (const Entry& change : list_changes_) {
    if (!change.object) continue;
    Component& c = *change.component;
    c.list_check_queued_ = false;
    c.reorder_ = false;
    if (c.object_->active_ && !c.listed_ && !c.idle_) insert_in_order(list_of(c), c);
  }
  list_changes_.clear();
}

void Scene::set_idle(Component& c, bool idle) {
  if (c.idle_ == idle) return;
  c.idle_ = idle;
  // A queued check, or the one that activation queues, reads the flag.
  if (c.list_check_queued_ || !c.object_->active_) return;
  // Leaving can wait for the next frame: this frame's calls of an idle component do nothing.
  if (idle) {
    if (c.listed_) queue_list_check(c);
    return;
  }
  if (c.listed_ || (!c.type_->ticks && c.type_ != animator_type_)) return;
  if (walk_.list == &list_of(c))
    insert_during_walk(c);
  else
    queue_list_check(c);
}

void Scene::insert_during_walk(Component& c) {
  auto& list = *walk_.list;
  // Entries of objects destroyed or moved this frame are set right before the next walk; the
  // others are in scene order.
  std::size_t at = 0;
  for (; at < list.size(); ++at) {
    const Entry& e = list[at];
    if (e.object && !e.component->reorder_ && before_in_scene_order(c, *e.component)) break;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), {&c, ObjectRef(c.object_)});
  c.listed_ = true;
  ++walk_.end;
  if (at <= walk_.at) ++walk_.at;
}

void Scene::run_first_frames() {
  if (first_frame_queue_.empty()) return;
  // Components queued meanwhile wait for the next frame; both lists keep their room.
  first_frame_batch_.swap(first_frame_queue_);
  for (const Entry& e : first_frame_batch_) {
    if (!e.object) continue;
    Component* c = e.component;
    c->first_frame_queued_ = false;
    if (c->first_frame_done_) continue;
    if (!c->object_->active_) continue;  // queued again when it becomes active
    c->first_frame_done_ = true;
    c->on_first_frame();
  }
  first_frame_batch_.clear();
}

void Scene::run_ticks() {
  apply_list_changes();
  // Objects destroyed or switched off during the walk are skipped; the list changes after it,
  // but for a component that stops being idle.
  const std::uint64_t destroyed = objects_destroyed_;
  walk_ = {&tick_list_, 0, tick_list_.size()};
  for (; walk_.at < walk_.end; ++walk_.at) {
    const Entry& e = tick_list_[walk_.at];
    if (objects_destroyed_ != destroyed && !e.object) continue;
    Component* c = e.component;
    if (c->first_frame_done_ && c->object_->active_) c->on_frame();
  }
  walk_.list = nullptr;
}

void Scene::run_animators(float dt) {
  apply_list_changes();
  const std::uint64_t destroyed = objects_destroyed_;
  walk_ = {&animator_list_, 0, animator_list_.size()};
  for (; walk_.at < walk_.end; ++walk_.at) {
    const Entry& e = animator_list_[walk_.at];
    if (objects_destroyed_ != destroyed && !e.object) continue;
    auto* a = static_cast<Animator*>(e.component);
    if (a->object_->active_) a->advance(dt);
  }
  walk_.list = nullptr;
}

void Scene::run_due_destructions(double now) {
  // Most frames have destructions waiting and none due: they cost a look and no allocation.
  auto is_due = [now](const PendingDestruction& d) { return d.due <= now + 1e-9; };
  if (std::none_of(destructions_.begin(), destructions_.end(), is_due)) return;
  // The due ones leave the list in the order they were asked for; the rest keep theirs.
  due_destructions_.clear();
  std::size_t kept = 0;
  for (PendingDestruction& d : destructions_) {
    if (is_due(d))
      due_destructions_.push_back(d);
    else
      destructions_[kept++] = d;
  }
  destructions_.resize(kept);
  for (auto& d : due_destructions_)
    if (SceneObject* o = d.object.get()) destroy_immediate(*o);
  due_destructions_.clear();
}

void Scene::run_application_quit() {
  std::vector<Component*> all;
  for_each_active([&](Component& c) {
    if (c.created_) all.push_back(&c);
  });
  for (Component* c : all) c->on_application_quit();
}

}  // namespace platform::engine
