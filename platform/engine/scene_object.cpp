#include "platform/engine/scene_object.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene.hpp"

namespace platform::engine {

SceneObject* resolve_object(const Scene* scene, std::uint32_t index, std::uint32_t generation) {
  return scene->resolve(index, generation);
}

ObjectRef::ObjectRef(const SceneObject* object) {
  if (!object) return;
  scene_ = &object->scene();
  index_ = object->index_;
  generation_ = object->scene().generation_of(object->index_);
}

SceneObject::SceneObject(Scene& scene, std::uint32_t index, std::string name)
    : scene_(&scene), index_(index), name_(std::move(name)) {}

Engine& SceneObject::engine() const {
  return scene_->engine();
}

std::string SceneObject::path() const {
  std::string p = parent_ ? parent_->path() : std::string();
  return p + "/" + name_;
}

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
  scene_->structure_changed();
}

void SceneObject::set_parent(SceneObject* parent) {
  if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
  glm::vec3 world_position = position();
  glm::quat world_rotation = rotation();
  scene_->detach(*this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    scene_->roots_.push_back(this);
  set_position(world_position);
  set_rotation(world_rotation);
  scene_->order_changed();
  if (awake_) scene_->update_active_flags(*this, parent ? parent->active_ : true);
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (awake_ && !destroying_) scene_->update_active_flags(*this, parent_ ? parent_->active_ : true);
}

void SceneObject::mark_world_dirty() {
  if (world_dirty_) return;
  world_dirty_ = true;
  for (SceneObject* c : children_) c->mark_world_dirty();
}

void SceneObject::update_world() const {
  if (parent_) {
    const glm::quat& pr = parent_->rotation();
    world_position_ = parent_->position() + pr * local_position_;
    world_rotation_ = pr * local_rotation_;
  } else {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
  }
  world_dirty_ = false;
}

void SceneObject::set_local_position(const glm::vec3& p) {
  local_position_ = p;
  world_dirty_ = false;  // force the walk below to reach the children
  mark_world_dirty();
}

void SceneObject::set_local_rotation(const glm::quat& r) {
  local_rotation_ = r;
  world_dirty_ = false;
  mark_world_dirty();
}

void SceneObject::set_position(const glm::vec3& world) {
  if (parent_)
    set_local_position(glm::inverse(parent_->rotation()) * (world - parent_->position()));
  else
    set_local_position(world);
}

void SceneObject::set_rotation(const glm::quat& world) {
  if (parent_)
    set_local_rotation(glm::inverse(parent_->rotation()) * world);
  else
    set_local_rotation(world);
}

void SceneObject::look_at_flat(const glm::vec3& point) {
  glm::vec3 d = point - position();
  d.y = 0;
  if (d.x == 0 && d.z == 0) return;
  set_rotation(yaw_towards(d));
}

void SceneObject::translate_local_axes(const glm::vec3& offset) {
  set_position(position() + rotation() * offset);
}

void SceneObject::rotate_y(float degrees) {
  set_local_rotation(local_rotation_ * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

const ComponentType& SceneObject::type_for_cpp(std::type_index type) const {
  return engine().registry().type_of(type);
}

Component* SceneObject::add_component(const ComponentType& type) {
  auto component = type.make();
  component->object_ = this;
  component->type_ = &type;
  Component* c = component.get();
  components_.push_back(std::move(component));
  scene_->order_changed();
  if (awake_ && active_) {
    scene_->create_component(*c);
    c->on_became_active();
    scene_->queue_first_frame(*c);
  }
  return c;
}

glm::quat yaw_towards(const glm::vec3& direction) {
  float len = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  if (len == 0) return glm::quat(1, 0, 0, 0);
  // Rotation about +y that takes +z to (dx, 0, dz): angle atan2(dx, dz); half-angle form.
  float c = direction.z / len;  // cos(angle)
  float s = direction.x / len;  // sin(angle)
  float half_cos = std::sqrt(std::max(0.0f, (1 + c) * 0.5f));
  float half_sin = std::sqrt(std::max(0.0f, (1 - c) * 0.5f));
  if (s < 0) half_sin = -half_sin;
  return glm::quat(half_cos, 0, half_sin, 0);
}

glm::quat euler_degrees(const glm::vec3& degrees) {
  return glm::quat(glm::radians(degrees));
}

}  // namespace platform::engine
