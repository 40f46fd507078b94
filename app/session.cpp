/*
 * Drives one run of the game frame by frame and feeds a timed script into it. The constructor
 * builds the engine first, since its log takes the errors of everything after. Each step advances
 * the engine, lifts presses that are over and then starts the actions that fell due; held_ carries
 * a press from one step to a later one. start() has to succeed before the first step, and finish()
 * follows the last.
 */
#include "app/session.hpp"

#include <cmath>

#include "app/game_setup.hpp"
#include "app/run_report.hpp"
#include "app/startup_check.hpp"
#include "platform/engine/files.hpp"
#include "platform/ui/stage.hpp"

namespace app {

namespace engine = platform::engine;

Session::Session(const Options& options,
                 std::function<std::unique_ptr<engine::PreferenceStorage>()> storage)
    : options_(options) {
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir, ec);
  // Taken before the engine is built on the same folder. An empty path means preferences in memory
  // only, so there is nothing to lock.
  if (!options_.data_dir.empty()) lock_ = std::make_unique<DataDirLock>(options_.data_dir);
  // Only the window draws; a headless run and the simulator leave out what only moves pictures.
  engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{
      options_.assets, options_.data_dir, COCOA_VERSION, options_.dev, options_.command == "play",
      std::move(storage)});
  auto& log = engine_->log();
  log.set_stderr_level(options_.log_level);
  // With the level off, a named log file is not even opened.
  if (options_.log_file && options_.log_level != engine::LogLevel::off)
    log.open_file(*options_.log_file, options_.log_level);
  // Reported only here, once the log has its level and file. A held lock can still carry a
  // refusal, so this case is tested before the plain one, which would match it too.
  if (lock_ && !lock_->refused().empty() && lock_->held())
    log.warning("the data folder is locked, but its process id is not written: {}",
                lock_->refused());
  else if (lock_ && !lock_->refused().empty())
    log.warning("the data folder is not locked: {}", lock_->refused());
  if (lock_ && lock_->busy())
    log.warning("another cocoa-factory ({}) runs on {}: each run's saves write over the other's",
                lock_->holder() ? "process " + std::to_string(*lock_->holder()) : "a process",
                options_.data_dir.string());
  // Without a stage clicker_ stays empty, and run_action logs each click as an error.
  register_game(*engine_, options_.language);
  // A script's click is a finger's tap on the screen: pressed, released, lifted.
  if (auto* stage = engine_->service<platform::ui::Stage>())
    clicker_ = [stage](const std::string& name) {
      const bool clicked = stage->click(name);
      stage->clear_pointer();
      return clicked;
    };
}

// Members go in reverse order: the object references in held_ before the engine, the engine before
// the lock.
Session::~Session() = default;

bool Session::start() {
  const auto report = load_game_scene(*engine_, options_.scene);
  // The roots alone decide success; the errors only choose the message.
  if (!report.roots.empty()) return true;
  auto& log = engine_->log();
  if (report.errors.empty())
    log.error("no scene could be loaded from {}", options_.scene);
  else
    log.error(
        "the game cannot start: its assets have {} problem{} (cocoa-factory check lists them)",
        report.errors.size(), report.errors.size() == 1 ? "" : "s");
  return false;
}

void Session::set_script(Script script) {
  // Bad lines are logged and the good ones still run.
  for (const auto& e : script.errors) engine_->log().error("{}", e);
  script_ = std::move(script);
  next_action_ = 0;
}

bool Session::load_script(const std::filesystem::path& file) {
  const auto read = engine::read_whole_file(file, kMaxScriptBytes);
  // A failed read leaves an earlier script in place.
  if (!read.text) {
    engine_->log().error("cannot read script {}", read.error);
    return false;
  }
  set_script(parse_script(file.string(), *read.text));
  return true;
}

void Session::step(float dt) {
  engine_->step(dt);
  // Releasing comes before new actions, or a tap, held for 0 seconds, would go down and up in one
  // frame. With frames of 0.05 s, a tap at 2.00 lifts at 2.05 and a press of 0.12 s at 2.15.
  release_due();
  if (!script_) return;
  // Relies on the actions being sorted by time; several due at once run in this frame. The 1e-9
  // absorbs rounding: at 0.9999999999999999 an action for 1 still runs instead of waiting a frame.
  while (next_action_ < script_->actions.size() &&
         script_->actions[next_action_].at <= engine_->time() + 1e-9)
    run_action(script_->actions[next_action_++]);
}

void Session::run_action(const ScriptAction& action) {
  auto where = script_->file + ":" + std::to_string(action.line);
  switch (action.kind) {
    case ScriptAction::Kind::key:
      engine_->input().key_down(action.target);
      break;
    case ScriptAction::Kind::tap:
    case ScriptAction::Kind::press:
      if (auto* object = engine_->find(action.target))
        hold(*object, action.held);
      else
        engine_->log().error("{}: no active scene object \"{}\" to {}", where, action.target,
                             action.kind == ScriptAction::Kind::tap ? "tap" : "press");
      break;
    case ScriptAction::Kind::click:
      if (!clicker_)
        engine_->log().error("{}: no interface to click \"{}\" in", where, action.target);
      else if (!clicker_(action.target))
        engine_->log().error("{}: no visible interface component \"{}\"", where, action.target);
      break;
  }
}

// As a finger: down in one frame, up and the click in a later one, so what times a press
// (a hot spot's short tap) sees it last.
void Session::hold(engine::SceneObject& object, double held) {
  held_.push_back({engine::ObjectRef(&object), engine_->time() + held});
  engine_->pointer(engine::PointerKind::down, object);
}

void Session::release_due() {
  const double now = engine_->time() + 1e-9;
  // Every press here went down before this frame's step, so each has lasted a frame.
  for (Held& h : held_) {
    if (h.release_at > now) continue;
    if (engine::SceneObject* object = h.object.get())
      engine_->pointer(engine::PointerKind::up, *object);
    // Looked up again because handling the up may have removed the object.
    if (engine::SceneObject* object = h.object.get())
      engine_->pointer(engine::PointerKind::click, *object);
    h.object.reset();
  }
  // The loop only marks finished entries by resetting them, so nothing is erased while it
  // iterates.
  std::erase_if(held_, [](const Held& h) { return !h.object; });
}

void Session::finish() {
  // The engine object outlives its shutdown, so callers can still read its preferences and log.
  engine_->shutdown();
}

int run_headless(const Options& options) {
  Session session(options);
  // Exit code 2 is an unreadable script, found before the game starts; 1 is a scene that did not
  // load or a report that was not written.
  if (options.script && !session.load_script(*options.script)) return 2;
  if (!session.start()) return 1;
  const auto frames = fixed_frames(options.seconds, options.dt);
  for (long long i = 0; i < frames; ++i) session.step(static_cast<float>(options.dt));
  RunReport report;
  // The scene is captured while it still stands, the record only after the quit sequence has
  // stored it.
  if (options.report) report.capture_scene(session.engine());
  session.finish();
  if (!options.report) return 0;
  report.capture_record(session.engine());
  return report.write(*options.report, session.engine().log()) ? 0 : 1;
}

}  // namespace app
