/*
 * Holds a tree of objects whose world transforms are worked out only when read. A local setter
 * stores its value and marks the object and its descendants dirty; the next position() or
 * rotation() call then runs update_world(), which pulls the parent's values up the chain as far as
 * they are dirty. Changes of parent or active flag are passed to the Scene, and add_component()
 * starts a component at once only on an awake, active object.
 */
#include "platform/engine/scene_object.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene.hpp"

namespace platform::engine {

SceneObject::SceneObject(Scene& scene, const SlotTable& slots, std::uint32_t index,
                         std::string name)
    : scene_(&scene), slots_(&slots), index_(index), name_(std::move(name)) {}

Engine& SceneObject::engine() const {
  return scene_->engine();
}

std::string SceneObject::path() const {
  // Recurses to the root, whose own name also gets a leading slash: "b" under root "a" gives
  // "/a/b".
  std::string p = parent_ ? parent_->path() : std::string();
  return p + "/" + name_;
}

// Names need not be unique among siblings; the first match in child order wins.
SceneObject* SceneObject::child(std::string_view name) const {
  for (SceneObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

SceneObject* SceneObject::descendant(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" and "a/b/" both lead to b. ".." has no special meaning
    // and is looked up as a name.
    if (part.empty() || part == ".") continue;
    at = at->child(part);
  }
  return const_cast<SceneObject*>(at);
}

bool SceneObject::is_descendant_of(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void SceneObject::set_name(std::string name) {
  name_ = std::move(name);
  scene_->paths_changed();
}

void SceneObject::set_parent(SceneObject* parent) {
  // A parent below this object would close a loop, and the walks up through parent_ would never
  // end.
  if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
  // Read as copies while the old parent still applies; keep_world() turns them into local values
  // under the new one.
  glm::vec3 world_position = position();
  glm::quat world_rotation = rotation();
  scene_->detach(*this);
  scene_->append(*this, parent);
  scene_->paths_changed();
  scene_->queue_reorder(*this);
  keep_world(world_position, world_rotation);
  if (awake_) scene_->update_active_flags(*this, parent ? parent->active_ : true);
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A root has no parent to hold it back, hence true. Before the object is awake only its own flag
  // is stored.
  if (awake_ && !destroying_) scene_->update_active_flags(*this, parent_ ? parent_->active_ : true);
}

// A dirty object's descendants are dirty too, so the walk stops at the first dirty one; a moving
// agent whose parts nobody reads is not walked again until one of them is worked out.
void SceneObject::mark_world_dirty() {
  if (world_dirty_) return;
  world_dirty_ = true;
  mark_children_dirty();
}

void SceneObject::mark_each_child_dirty() {
  for (SceneObject* c : children_) c->mark_world_dirty();
  // Later moves skip this loop until world_known() on some child clears the flag.
  children_dirty_ = true;
}

void SceneObject::update_world() const {
  if (parent_) {
    const glm::quat& pr = parent_->rotation();
    // With the parent at (1, 0, 0) turned 90 degrees about y, a local (0, 0, 2) turns to (2, 0, 0)
    // and lands at (3, 0, 0).
    world_position_ = parent_->position() + pr * local_position_;
    world_rotation_ = pr * local_rotation_;
  } else {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
  }
  world_known();
}

// Setting a value an object already holds does no transform work, for it or below it.
void SceneObject::set_local_position(const glm::vec3& p) {
  if (p == local_position_) return;
  local_position_ = p;
  mark_world_dirty();
}

void SceneObject::set_local_rotation(const glm::quat& r) {
  // Compared term by term: q and -q are the same rotation but count as a change.
  if (r == local_rotation_) return;
  local_rotation_ = r;
  mark_world_dirty();
}

// Under a new parent the object stays where it was in the world.
void SceneObject::keep_world(const glm::vec3& position, const glm::quat& rotation) {
  local_position_ = position;
  local_rotation_ = rotation;
  if (parent_) {
    const glm::quat inverse = glm::inverse(parent_->rotation());
    // Undoes update_world(): subtract the parent's position first, then turn back.
    local_position_ = inverse * (position - parent_->position());
    local_rotation_ = inverse * rotation;
  }
  world_position_ = position;
  world_rotation_ = rotation;
  // Also clears the new parent's children_dirty_, which would be wrong now that it has a child
  // with known values.
  world_known();
  mark_children_dirty();
}

void SceneObject::translate_local_axes(const glm::vec3& offset) {
  set_position(position() + rotation() * offset);
}

const ComponentType& SceneObject::type_for_cpp(std::type_index type) const {
  return engine().registry().type_of(type);
}

Component* SceneObject::add_component(const ComponentType& type) {
  auto component = type.make();
  // These fields are set before the lifecycle calls below, so the component can already reach its
  // object and type in them. The type is kept by address and must outlive the component.
  component->object_ = this;
  component->type_ = &type;
  component->index_ = static_cast<std::uint32_t>(components_.size());
  Component* c = component.get();
  components_.push_back(std::move(component));
  if (awake_ && active_) {
    scene_->queue_list_check(*c);
    scene_->create_component(*c);
    c->on_became_active();
    scene_->queue_first_frame(*c);
  }
  return c;
}

glm::quat euler_degrees(const glm::vec3& degrees) {
  // glm reads the vector as angles about x, y and z in radians: (0, 90, 0) gives w and y of about
  // 0.7071.
  return glm::quat(glm::radians(degrees));
}

}  // namespace platform::engine
