#pragma once
// References to scene objects and their components that read as absent once the object is
// destroyed: a slot index and a generation, never a raw pointer that could dangle.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::engine {

class Scene;
class SceneObject;

// The scene's object slots. Handles resolve through it inline: a lookup is a bounds check and a
// comparison, read on every step of every agent.
class SlotTable {
 public:
  // nullptr when the object in the slot was destroyed (or the slot was reused).
  SceneObject* resolve(std::uint32_t index, std::uint32_t generation) const {
    return index < slots_.size() && slots_[index].generation == generation ? slots_[index].object
                                                                             : nullptr;
  }
  std::uint32_t generation_of(std::uint32_t index) const { return slots_[index].generation; }
  std::size_t size() const { return slots_.size(); }

 private:
  friend class Scene;
  struct Slot {
    SceneObject* object = nullptr;  // owned by the scene
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const SceneObject* object);  // NOLINT(google-explicit-constructor): the usual way in
  ObjectRef(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)

  SceneObject* get() const { return slots_ ? slots_->resolve(index_, generation_) : nullptr; }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const {
    return slots_ == other.slots_ && index_ == other.index_ && generation_ == other.generation_;
  }
  bool is(const SceneObject* object) const { return get() == object && object != nullptr; }
  void reset() { *this = ObjectRef(); }

 private:
  const SlotTable* slots_ = nullptr;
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
