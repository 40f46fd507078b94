#pragma once
// References to scene objects and their components that read as absent once the object is
// destroyed: a slot index and a generation, never a raw pointer that could dangle.

#include <cstdint>

namespace platform::engine {

class Scene;
class SceneObject;

// Resolves a slot; nullptr when the object in it was destroyed (or the slot was reused).
SceneObject* resolve_object(const Scene* scene, std::uint32_t index, std::uint32_t generation);

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const SceneObject* object);  // NOLINT(google-explicit-constructor): the usual way in
  ObjectRef(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)

  SceneObject* get() const {
    return scene_ ? resolve_object(scene_, index_, generation_) : nullptr;
  }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const {
    return scene_ == other.scene_ && index_ == other.index_ && generation_ == other.generation_;
  }
  bool is(const SceneObject* object) const { return get() == object && object != nullptr; }
  void reset() { *this = ObjectRef(); }

 private:
  const Scene* scene_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A component of a scene object, reached through the object's handle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* component);      // NOLINT(google-explicit-constructor); defined in scene_object.hpp

  T* get() const { return object_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  ObjectRef object() const { return object_; }
  void reset() { *this = Ref(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace platform::engine
