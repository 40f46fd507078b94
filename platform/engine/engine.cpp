/*
 * Drives the frame and carries messages, pointer events and asset checks through the scene. step,
 * shutdown and pointer make this engine's game state current before they reach a component, since
 * several engines may exist at once. Game code called along the way may destroy the object being
 * visited, so the walks that call it hold an ObjectRef and an index, and test the reference before
 * touching the object again.
 */
#include "platform/engine/engine.hpp"

#include <ctime>

namespace platform::engine {

// Both are asked for on every tick: each is one call, with the lookups inline.
Engine& Component::engine() const {
  // object_ is null until the component is attached, so these shortcuts may not be used in a
  // component's constructor.
  return object_->scene().engine();
}

float Component::frame_time() const {
  return object_->scene().engine().frame_time();
}

void Component::set_idle(bool idle) {
  object_->scene().set_idle(*this, idle);
}

void Component::invoke(OpName op, double delay) {
  engine().scheduler().schedule(*this, op.id(), delay, 0);
}

void Component::invoke_repeating(OpName op, double first_delay, double period) {
  engine().scheduler().schedule(*this, op.id(), first_delay, period);
}

void Component::cancel_invokes() {
  engine().scheduler().cancel(*this);
}

void Component::cancel_invoke(OpName op) {
  engine().scheduler().cancel(*this, op.id());
}

static std::string utc_stamp(Clock::UtcTime t) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buffer;
}

static std::filesystem::path preference_file(const EngineConfig& config) {
  return config.data_dir.empty() ? std::filesystem::path() : preference_file_of(config.data_dir);
}

// Members are built in the header's declaration order, where config_ and log_ must stay ahead of
// the stores that read them. A preference_storage function wins over data_dir.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      resources_(config_.assets, log_),
      preferences_(config_.preference_storage
                       ? std::make_unique<PreferenceStore>(config_.preference_storage(), log_)
                       : std::make_unique<PreferenceStore>(preference_file(config_), log_)),
      scheduler_(*this),
      scene_(*this) {
  game_state_.make_current();
  log_.set_time_source([this] { return utc_stamp(clock_.utc_now()); });
  register_builtin_components(registry_);
}

Engine::~Engine() {
  // Objects go without lifecycle calls here; shutdown() is the orderly end of a run.
  if (!game_state_.is_current()) ending_.emplace(game_state_);
  preferences_->flush();
}

void Engine::step(float dt) {
  if (shut_down_) return;
  game_state_.make_current();
  clock_.advance(dt);
  scene_.run_first_frames();
  scene_.run_ticks();
  scheduler_.run_due(clock_.time());
  scene_.run_animators(dt);
  // A hook must not add another hook: growing the vector would invalidate this loop.
  for (auto& hook : frame_hooks_) hook(dt);
  scene_.run_due_destructions(clock_.time());
  // Comes last, so that ticks, scheduled calls and hooks all run before the input's frame is
  // closed.
  input_.end_frame();
}

void Engine::shutdown() {
  if (shut_down_) return;
  game_state_.make_current();
  scene_.run_application_quit();
  scene_.destroy_all();
  shut_down_ = true;
  // Flushed after the handlers have run, so that preferences they change on quit or destruction
  // are written too.
  preferences_->flush();
}

void Engine::report_wrong_argument(const ComponentType& type, OpId op, ArgKind given) {
  // The set remembers type, operation and given kind: a wrong call repeated every frame logs one
  // line, and the same call with another wrong kind logs a second.
  if (!reported_wrong_arguments_.emplace(&type, op, given).second) return;
  const OpBinding* binding = type.find_op(op);
  log_.error("{}.{} takes {}, called with {}", type.name, op_name(op),
             binding ? to_string(binding->kind) : std::string_view("?"), to_string(given));
}

void Engine::send_message(SceneObject& to, OpName op, const Arg& arg) {
  if (!to.active()) return;
  ObjectRef self(&to);
  // A receiver may add components or destroy the object; walk by index and re-check.
  for (std::size_t i = 0; self && i < to.components().size(); ++i)
    call(*to.components()[i], op, arg);
}

void Engine::send_upwards(SceneObject& from, OpName op, const Arg& arg) {
  // The parent is taken before each delivery: a receiver may destroy the object it is on.
  ObjectRef next(&from);
  // An inactive object receives nothing but does not end the walk; its ancestors are still tried.
  // If a receiver destroys the parent, next becomes empty and the walk stops.
  while (SceneObject* object = next.get()) {
    next = ObjectRef(object->parent());
    send_message(*object, op, arg);
  }
}

// The asset and the problems of one read of its file.
static std::shared_ptr<const AnimatorAsset> read_animator_asset(const ResourceStore& resources,
                                                                std::string_view path,
                                                                std::vector<std::string>& errors) {
  std::string error;
  if (auto text = resources.try_load_text(path, &error)) {
    return parse_animator_asset(path, *text, errors);  // what could be read plays
  }
  errors.push_back("animator asset: " + error);
  return nullptr;
}

std::shared_ptr<const AnimatorAsset> Engine::animator_asset(std::string_view path) {
  if (auto it = animator_assets_.find(path); it != animator_assets_.end()) return it->second;
  std::vector<std::string> errors;
  auto asset = read_animator_asset(resources_, path, errors);
  for (const auto& e : errors) log_.error("{}", e);
  // A null asset is kept as well, so a file that failed is not read again and its errors are
  // logged once.
  animator_assets_.emplace(std::string(path), asset);
  return asset;
}

std::vector<std::string> Engine::check_animator_asset(std::string_view path) {
  std::vector<std::string> errors;
  read_animator_asset(resources_, path, errors);
  return errors;
}

std::vector<std::string> Engine::check_animators(const std::vector<SceneObject*>& roots) {
  std::map<std::string, std::string, std::less<>> named;  // asset path, first object naming it
  const std::function<void(const SceneObject&)> collect = [&](const SceneObject& object) {
    for (const auto& component : object.components())
      if (const auto* animator = dynamic_cast<const Animator*>(component.get()))
        named.emplace(animator->controller, object.path());
    for (const SceneObject* child : object.children()) collect(*child);
  };
  for (const SceneObject* root : roots) collect(*root);
  std::vector<std::string> problems;
  for (const auto& [path, object] : named) {
    // Errors from a file that was found stand as they are; only an unresolved path gets the
    // object's path in front, to show where it was named. Results follow the order of asset paths,
    // since the map is sorted.
    const bool found = resources_.resolve(path).has_value();
    for (const auto& error : check_animator_asset(path))
      problems.push_back(found ? error : object + ": Animator: " + error);
  }
  return problems;
}

Camera* Engine::main_camera() {
  Camera* found = nullptr;
  scene_.for_each_active([&](Component& c) {
    // The callback has no way to end the walk, so components after the first match are passed
    // over.
    if (found) return;
    if (auto* camera = dynamic_cast<Camera*>(&c); camera && camera->main) found = camera;
  });
  return found;
}

void Engine::pointer(PointerKind kind, SceneObject& target, const PointerEvent& event) {
  game_state_.make_current();
  for (SceneObject* o = &target; o; o = o->parent()) {
    bool handled = false;
    ObjectRef self(o);
    for (std::size_t i = 0; self && i < o->components().size(); ++i) {
      Component& c = *o->components()[i];
      // The flag covers all pointer kinds: a component that overrides only on_drag still takes a
      // click, through the empty handler, and keeps it from the ancestors.
      if (!c.type().pointer_events || !c.created()) continue;
      handled = true;
      switch (kind) {
        case PointerKind::down:
          c.on_pointer_down(event);
          break;
        case PointerKind::up:
          c.on_pointer_up(event);
          break;
        case PointerKind::drag_start:
          c.on_drag_start(event);
          break;
        case PointerKind::drag:
          c.on_drag(event);
          break;
        case PointerKind::click:
          c.on_click(event);
          break;
      }
    }
    // The test of self must come before the loop reads o->parent(), because a handler may have
    // destroyed o.
    if (handled || !self) return;
  }
}

void Engine::tap(SceneObject& target, const PointerEvent& event) {
  ObjectRef self(&target);
  pointer(PointerKind::down, target, event);
  // Each stage may destroy the target; the rest of the tap is then dropped.
  if (self) pointer(PointerKind::up, target, event);
  if (self) pointer(PointerKind::click, target, event);
}

}  // namespace platform::engine
