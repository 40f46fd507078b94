#pragma once
// A scene object: a name, a parent, children in order, an active flag, a transform and
// components. Objects are made and destroyed through the Scene.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

namespace platform::engine {

class Engine;
class Scene;

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  // "/root/child/grandchild", for messages.
  std::string path() const;

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  ObjectRef ref() const { return ObjectRef(this); }

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject* child(std::string_view name) const;
  SceneObject* child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  // A descendant by a relative path "a/b/c"; "" or "." is this object.
  SceneObject* descendant(std::string_view path) const;
  bool is_descendant_of(const SceneObject& ancestor) const;
  // Keeps the world transform.
  void set_parent(SceneObject* parent);

  // Active: this object's own flag; active in the hierarchy when it and every ancestor are.
  bool active_self() const { return active_self_; }
  bool active() const { return active_; }
  void set_active(bool active);

  // Transform. Local values are relative to the parent; world values through the parents.
  const glm::vec3& local_position() const { return local_position_; }
  const glm::quat& local_rotation() const { return local_rotation_; }
  void set_local_position(const glm::vec3& p);
  void set_local_rotation(const glm::quat& r);
  const glm::vec3& position() const {
    if (world_dirty_) update_world();
    return world_position_;
  }
  const glm::quat& rotation() const {
    if (world_dirty_) update_world();
    return world_rotation_;
  }
  void set_position(const glm::vec3& world);
  void set_rotation(const glm::quat& world);
  glm::vec3 forward() const {
    const glm::quat& q = rotation();
    // A walker turns about the vertical only: the rotation's own terms, to the last bit.
    if (zero(q.x, q.z)) return {2 * (q.y * q.w), 0, 1 + 2 * -(q.y * q.y)};
    return q * glm::vec3(0, 0, 1);
  }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns about the vertical axis only, to face the point's horizontal direction.
  void look_at_flat(const glm::vec3& point);
  // Moves by an offset given in this object's own axes.
  void translate_local_axes(const glm::vec3& offset);
  void translate_world(const glm::vec3& offset) { set_position(position() + offset); }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Adds a component of a registered type; on an active, running object it is created at once.
  Component* add_component(const ComponentType& type);
  template <class T>
  T* add() {
    return static_cast<T*>(add_component(type_for<T>()));
  }

 private:
  friend class Scene;
  friend class ObjectRef;
  SceneObject(Scene& scene, const SlotTable& slots, std::uint32_t index, std::string name);
  template <class T>
  const ComponentType& type_for() const;
  const ComponentType& type_for_cpp(std::type_index type) const;
  void update_world() const;
  void mark_world_dirty();
  void mark_children_dirty() {
    if (!children_dirty_) mark_each_child_dirty();
  }
  void mark_each_child_dirty();
  // The world values are up to date again: so may its parent's children no longer all be dirty.
  void world_known() const {
    world_dirty_ = false;
    if (parent_) parent_->children_dirty_ = false;
  }
  // Most parents are not turned: their inverse and rotations are skipped, with the same result.
  static bool unturned(const glm::quat& q) {
    return bits(q.w) == 0x3f800000u && zero(q.x, q.y, q.z);
  }
  // Each value == 0 (zero of either sign), tested on the bits at once: on hot paths the float
  // comparisons' branches for the unordered case cost more than the test.
  template <class... F>
  static bool zero(F... x) {
    return ((bits(x) | ...) << 1) == 0;
  }
  static std::uint32_t bits(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, sizeof b);  // the web's library has no bit_cast yet
    return b;
  }
  void keep_world(const glm::vec3& position, const glm::quat& rotation);

  Scene* scene_;
  const SlotTable* slots_;
  std::uint32_t index_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_ = false;  // active in the hierarchy (false until the object is placed)
  bool awake_ = false;   // placed in the running scene: lifecycle calls happen
  bool destroying_ = false;
  std::uint32_t depth_ = 0;        // ancestors above it
  std::uint64_t sibling_key_ = 0;  // its place among its siblings (see Scene)

  glm::vec3 local_position_{0.0f};
  glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 world_position_{0.0f};
  mutable glm::quat world_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool world_dirty_ = true;
  mutable bool children_dirty_ = false;  // every child known to be dirty
};

template <class T>
const ComponentType& SceneObject::type_for() const {
  return type_for_cpp(typeid(T));
}

inline ObjectRef::ObjectRef(const SceneObject* object) {
  if (!object) return;
  slots_ = object->slots_;
  index_ = object->index_;
  generation_ = slots_->generation_of(index_);
}

template <class T>
Ref<T>::Ref(T* component)
    : object_(component ? ObjectRef(&component->object()) : ObjectRef()), component_(component) {}

// Yaw rotation that faces a horizontal direction (no general look-at maths on hot paths).
inline glm::quat yaw_towards(const glm::vec3& direction) {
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
glm::quat euler_degrees(const glm::vec3& degrees);

// Every walker sets its turn and place every frame: these are inline, so that a step is worked
// out in one piece.

// The world values given are kept as they are, so reading them back costs nothing; only the
// descendants wait to be worked out again.
inline void SceneObject::set_position(const glm::vec3& world) {
  glm::vec3 local = world;
  if (parent_) {
    const glm::quat& turn = parent_->rotation();
    local = world - parent_->position();
    if (!unturned(turn)) local = glm::inverse(turn) * local;
  }
  if (local == local_position_) return;
  local_position_ = local;
  if (world_dirty_)
    world_rotation_ = parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
  world_position_ = world;
  world_known();
  mark_children_dirty();
}

inline void SceneObject::set_rotation(const glm::quat& world) {
  glm::quat local = world;
  if (parent_) {
    const glm::quat& turn = parent_->rotation();
    if (!unturned(turn)) local = glm::inverse(turn) * world;
  }
  if (local == local_rotation_) return;
  local_rotation_ = local;
  if (world_dirty_)
    world_position_ =
        parent_ ? parent_->position() + parent_->rotation() * local_position_ : local_position_;
  world_rotation_ = world;
  world_known();
  mark_children_dirty();
}

inline void SceneObject::look_at_flat(const glm::vec3& point) {
  glm::vec3 d = point - position();
  d.y = 0;
  if (d.x == 0 && d.z == 0) return;
  set_rotation(yaw_towards(d));
}

}  // namespace platform::engine
