#pragma once
// One Engine owns a run: the scene, the clock, the scheduler, the stores and the log.
// Tests make their own and step it with a fixed dt.
//
// One frame, in this order: advance the clock by dt; first frames of components that have not
// had one; frame ticks; due delayed and repeating calls; animators advance and fire their
// events; frame hooks (the UI layer); destructions that fell due.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/engine/animator.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/scheduler.hpp"

namespace platform::engine {

struct EngineConfig {
  std::filesystem::path assets;
  // Where the preference file lives; empty keeps preferences in memory only.
  std::filesystem::path data_dir;
  std::string app_version = "0.1.0";
  // A developer's build: the game's development shortcuts act (the command line's --dev).
  bool developer = false;
  // A front end draws the scene. Without one (a headless run) the animators' position tracks,
  // which only move what is drawn, are not written (their clips still run and fire events), and
  // decorations that only move (spinning blades, scrolling patterns) stay still.
  bool drawn = true;
  // Where the preferences live instead of the data folder's file (a browser's storage).
  std::function<std::unique_ptr<PreferenceStorage>()> preference_storage = {};
};

struct LoadReport {
  std::vector<std::string> errors;
  std::vector<SceneObject*> roots;
  bool ok() const { return errors.empty(); }
};

// Looks at a load once every object is built and every field set, before any is placed in the
// scene (so before any component is created): it may add errors to the report, and false
// destroys the objects unplaced, as if the load had never been.
using SceneVetting = std::function<bool(LoadReport& report)>;

struct ParsedTemplate;

enum class PointerKind { down, up, drag_start, drag, click };

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Log& log() { return log_; }
  const ResourceStore& resources() const { return resources_; }
  PreferenceStore& preferences() { return *preferences_; }
  ComponentRegistry& registry() { return registry_; }
  const ComponentRegistry& registry() const { return registry_; }
  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  Clock& clock() { return clock_; }
  const EngineConfig& config() const { return config_; }
  // The game's state of this run (platform/engine/game_state.hpp).
  GameState& game_state() { return game_state_; }
  // Makes this run's game state the one the game's names reach; the engine does so itself
  // when it is made, steps, loads, instantiates, is pointed at and shuts down.
  void make_current() { game_state_.make_current(); }

  void step(float dt);
  // The application quit sequence, then every object destroyed, then the preferences flushed.
  // Runs once; later calls do nothing.
  void shutdown();
  bool shut_down() const { return shut_down_; }

  double time() const { return clock_.time(); }
  float frame_time() const { return clock_.frame_time(); }
  Clock::UtcTime utc_now() const { return clock_.utc_now(); }

  // An upward message: the object and each ancestor, every component of an active object that
  // has the operation. No receiver is no error.
  void send_upwards(SceneObject& from, OpName op, const Arg& arg = {});
  // The same for one object only.
  void send_message(SceneObject& to, OpName op, const Arg& arg = {});
  // Calls one component's operation; false when it has none of that name. A declared name
  // called with the wrong kind of argument is an error logged once, never a crash.
  // Inline: a named call should cost little more than the call it makes.
  bool call(Component& component, OpName op, const Arg& arg = {}) {
    const OpBinding* binding = component.type().find_op(op.id());
    if (!binding) return false;
    if (binding->kind != kind_of(arg)) [[unlikely]] {
      report_wrong_argument(component.type(), op.id(), kind_of(arg));
      return true;
    }
    binding->call(component, arg);
    return true;
  }
  void report_wrong_argument(const ComponentType& type, OpId op, ArgKind given);

  // Loads a scene file, or a manifest {"include": [files...]} loaded as one scene. Every
  // problem is logged and returned with its file and path; what could be loaded runs, unless
  // the vetting refuses it.
  LoadReport load_scene(std::string_view path, const SceneVetting& vet = {});
  // Makes a copy of a template under `parent` (or at the root); nullptr after one error line.
  SceneObject* instantiate(std::string_view template_path, SceneObject* parent = nullptr);
  SceneObject* instantiate(const TemplateRef& ref, SceneObject* parent = nullptr) {
    return instantiate(std::string_view(ref.path), parent);
  }
  // Problems of a template, without making it (for checks); the visitor sees its built tree.
  std::vector<std::string> check_template(std::string_view template_path,
                                          const std::function<void(SceneObject&)>& visit = {});
  // The asset of an animator, read once and kept; nullptr after its errors are logged.
  std::shared_ptr<const AnimatorAsset> animator_asset(std::string_view path);
  // Problems of an animator asset, read afresh (for checks).
  std::vector<std::string> check_animator_asset(std::string_view path);
  // Problems of the assets that the Animators of the objects and their descendants name, each
  // read once and afresh; one that cannot be found is told with the first object naming it.
  std::vector<std::string> check_animators(const std::vector<SceneObject*>& roots);

  SceneObject* find(std::string_view name) const { return scene_.find(name); }
  // The first active main camera in scene order.
  Camera* main_camera();

  // Pointer events go to the first object, from the target up, whose components handle them.
  void pointer(PointerKind kind, SceneObject& target, const PointerEvent& event = {});
  // Down and up on the same object: down, up, click.
  void tap(SceneObject& target, const PointerEvent& event = {});

  // Services that upper layers install (the UI stage, the SDK bridge), by type.
  template <class T>
  void provide(T& service) {
    services_[typeid(T)] = &service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  void add_frame_hook(std::function<void(float)> hook) { frame_hooks_.push_back(std::move(hook)); }

 private:
  friend class SceneBuilder;  // a scene's objects may be made from templates
  std::shared_ptr<const ParsedTemplate> parsed_template(std::string_view path, std::string* error);

  // An engine going while another's state is current makes its own current while its objects
  // go, and gives the other back after.
  std::optional<GameState::Scope> ending_;
  // Before everything it holds, so that it goes after: the scene's objects reach it as they go.
  GameState game_state_;
  EngineConfig config_;
  Log log_;
  ResourceStore resources_;
  std::unique_ptr<PreferenceStore> preferences_;
  ComponentRegistry registry_;
  Clock clock_;
  Input input_;
  Scheduler scheduler_;
  Scene scene_;
  bool shut_down_ = false;
  std::set<std::tuple<const ComponentType*, OpId, ArgKind>> reported_wrong_arguments_;
  std::map<std::string, std::shared_ptr<const AnimatorAsset>, std::less<>> animator_assets_;
  std::map<std::string, std::shared_ptr<const ParsedTemplate>, std::less<>> templates_;
  std::map<std::type_index, void*> services_;
  std::vector<std::function<void(float)>> frame_hooks_;
};

}  // namespace platform::engine
