#pragma once
// The base of every component, and the per-class description that serves the scene loader
// (fields by name), messages, delayed and repeating calls, animation events and pointer events.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/handles.hpp"
#include "platform/engine/operations.hpp"

namespace platform::engine {

class Component;
class Engine;
class FieldContext;
class SceneObject;

struct PointerEvent {
  float screen_x = 0;
  float screen_y = 0;
};

struct OpBinding {
  OpId id;
  ArgKind kind;
  void (*call)(Component& self, const Arg& arg);
};

// Scene and template files keep their members in file order, so problems are reported in it.
using Json = nlohmann::ordered_json;

struct FieldBinding {
  std::string name;
  std::string_view kind;  // readable, for errors: "int", "object", "list of 叉车" ...
  std::function<bool(Component&, const Json&, FieldContext&)> assign;
};

struct ComponentType {
  std::string name;
  std::type_index cpp_type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  std::vector<OpBinding> ops;  // sorted by id
  std::vector<FieldBinding> fields;
  bool ticks = false;           // overrides on_frame
  bool pointer_events = false;  // overrides one of the pointer handlers

  // Inline: every named call, message and event starts here.
  const OpBinding* find_op(OpId id) const {
    std::size_t lo = 0, hi = ops.size();
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (ops[mid].id < id)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo < ops.size() && ops[lo].id == id ? &ops[lo] : nullptr;
  }
  const FieldBinding* find_field(std::string_view name) const;
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;
  const ComponentType& type() const { return *type_; }
  bool created() const { return created_; }

  // Lifecycle, in the game's words.
  virtual void on_created() {}  // on creation if active, else on first activation
  virtual void on_became_active() {}
  virtual void on_became_inactive() {}
  virtual void on_first_frame() {}  // once, on the first frame it is active, before its first tick
  virtual void on_frame() {}        // every frame while active
  virtual void on_application_quit() {}
  virtual void on_destroyed() {}

  // Pointer events on this object (or a child without handlers of its own).
  virtual void on_pointer_down(const PointerEvent&) {}
  virtual void on_pointer_up(const PointerEvent&) {}
  virtual void on_drag_start(const PointerEvent&) {}
  virtual void on_drag(const PointerEvent&) {}
  virtual void on_click(const PointerEvent&) {}

  // Delayed and repeating calls of this component's own operations. They keep running while
  // the object is inactive and stop when cancelled or when the object is destroyed.
  void invoke(OpName op, double delay);
  void invoke_repeating(OpName op, double first_delay, double period);
  void cancel_invokes();
  void cancel_invoke(OpName op);

  // Seconds since the previous frame.
  float frame_time() const;

  // An idle component has nothing to do in the frames ahead: it leaves the scene's frame walk
  // (its ticks, or an animator's steps) until it is no longer idle. Only a component whose
  // frame calls would change nothing may be idle.
  void set_idle(bool idle);

 private:
  friend class Scene;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool created_ = false;
  bool first_frame_done_ = false;
  bool first_frame_queued_ = false;
  // The scene's tick and animator lists: whether it is in them, and a change waiting.
  bool listed_ = false;
  bool list_check_queued_ = false;
  bool reorder_ = false;
  bool idle_ = false;
  std::uint32_t index_ = 0;  // among its object's components
};

}  // namespace platform::engine
