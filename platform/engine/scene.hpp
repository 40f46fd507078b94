#pragma once
// The scene: every object of a run, their lifecycle and the per-frame lists in scene order
// (a depth-first walk of the roots in the order they were made).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_object.hpp"

namespace platform::engine {

class Animator;
class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  // Makes an object that is not yet placed: no lifecycle call happens until place() runs,
  // so a loader can add components and set their fields first.
  SceneObject* create_unplaced(std::string name, SceneObject* parent, bool active);
  // Puts an unplaced tree into the running scene: components of active objects are created
  // and become active, in scene order.
  void place(SceneObject& root);
  // create_unplaced + place.
  SceneObject* create(std::string name, SceneObject* parent = nullptr, bool active = true);

  // Destroys at the end of the frame in which `delay` seconds have passed (0: this frame).
  void destroy(SceneObject& object, double delay = 0);
  // Destroys now: lifecycle calls, then the handles read absent.
  void destroy_immediate(SceneObject& object);
  void destroy_all();

  const std::vector<SceneObject*>& roots() const { return roots_; }
  // The first active object of that name, in scene order.
  SceneObject* find(std::string_view name) const;
  // "/a/b/c" from the roots, first match at each level, active or not.
  SceneObject* find_path(std::string_view path) const;
  std::size_t object_count() const { return live_objects_; }
  // Objects made and destroyed since the scene began.
  std::uint64_t objects_made() const { return objects_made_; }
  std::uint64_t objects_destroyed() const { return objects_destroyed_; }
  // Counts the objects that became active or inactive in the hierarchy.
  std::uint64_t activity_changes() const { return activity_changes_; }
  // Changes whenever an object is named or moved to another parent. While it stays the same, a
  // path that led to a live object still leads to it: objects made later come after their
  // siblings, and one destroyed on the way would have taken the object with it. A path that led
  // nowhere may lead somewhere once objects are made or destroyed (objects_made, _destroyed).
  std::uint64_t paths_version() const { return paths_version_; }
  // What the scene's own lists hold, for checks that play does not make them grow.
  struct Sizes {
    std::size_t slots, ticking, animated, destructions;
  };
  Sizes sizes() const {
    return {slots_.size(), tick_list_.size(), animator_list_.size(), destructions_.size()};
  }

  // Takes a component out of its frame walk while it is idle, or puts it back (Component::
  // set_idle). One that comes back during the walk of its list is called in that frame when it
  // comes after the one being called, as it would have been had it stayed in the list.
  void set_idle(Component& c, bool idle);

  // Frame phases, called by the engine in its fixed order.
  void run_first_frames();
  void run_ticks();
  void run_animators(float dt);
  void run_due_destructions(double now);
  void run_application_quit();

  // Every component of active objects in scene order, for observers (renderer, reports).
  template <class F>
  void for_each_active(F&& f) const {
    for (SceneObject* root : roots_) walk_active(*root, f);
  }

  SceneObject* resolve(std::uint32_t index, std::uint32_t generation) const {
    return slots_.resolve(index, generation);
  }

 private:
  friend class SceneObject;
  struct PendingDestruction {
    double due;
    ObjectRef object;
  };

  template <class F>
  static void walk_active(SceneObject& o, F& f) {
    if (!o.active()) return;
    for (const auto& c : o.components()) f(*c);
    for (SceneObject* child : o.children()) walk_active(*child, f);
  }

  static void mark_awake(SceneObject& object);
  static void mark_destroying(SceneObject& object);
  void update_active_flags(SceneObject& object, bool parent_active);
  void on_activated(SceneObject& object);
  void on_deactivated(SceneObject& object);
  void create_component(Component& c);
  void queue_first_frame(Component& c);
  void detach(SceneObject& object);
  void append(SceneObject& object, SceneObject* parent);
  void destroy_tree(SceneObject& object);
  void release(SceneObject& object);
  void paths_changed() { ++paths_version_; }

  // The tick and animator lists are kept in scene order as components come and go: a change
  // is queued and applied before the next walk of a list, so a walk never sees its list change
  // and no frame rebuilds it from nothing.
  struct Entry {
    Component* component;
    ObjectRef object;  // read before the component: it may have been destroyed meanwhile
  };
  static bool before_in_scene_order(const Component& a, const Component& b);
  bool listed(const Component& c) const;
  void queue_list_check(Component& c);
  void queue_list_checks(SceneObject& object);
  void queue_reorder(SceneObject& object);
  void apply_list_changes();
  void insert_in_order(std::vector<Entry>& list, Component& c);
  void insert_during_walk(Component& c);
  std::vector<Entry>& list_of(const Component& c) {
    return c.type_->ticks ? tick_list_ : animator_list_;
  }

  Engine& engine_;
  SlotTable slots_;
  std::vector<std::uint32_t> free_slots_;
  std::size_t live_objects_ = 0;
  std::uint64_t objects_made_ = 0;
  std::uint64_t objects_destroyed_ = 0;
  std::uint64_t activity_changes_ = 0;
  std::uint64_t paths_version_ = 1;
  std::vector<SceneObject*> roots_;

  std::vector<Entry> first_frame_queue_;
  std::vector<Entry> first_frame_batch_;
  std::vector<Entry> tick_list_;
  std::vector<Entry> animator_list_;
  std::vector<Entry> list_changes_;
  // The list being walked and where the walk is, so that an entry put in meanwhile keeps its turn.
  struct Walk {
    std::vector<Entry>* list = nullptr;
    std::size_t at = 0, end = 0;
  };
  Walk walk_;
  bool lists_hold_destroyed_ = false;
  const ComponentType* animator_type_ = nullptr;
  // Siblings are in the order they were put under their parent: each gets the next key.
  std::uint64_t next_sibling_key_ = 0;
  std::vector<PendingDestruction> destructions_;
  std::vector<PendingDestruction> due_destructions_;
  // Copies of child and component lists that activation walks over, shared by every level.
  std::vector<ObjectRef> walk_stack_;
  std::vector<Component*> component_stack_;
};

}  // namespace platform::engine
