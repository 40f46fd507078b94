#pragma once
// One run of the game as the command line starts it: the engine with its log and stores set up
// from the options, the game registered and the scene loaded. The headless runner and the
// window both drive a Session; they differ only in who supplies dt and input.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data_dir_lock.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "platform/engine/engine.hpp"

namespace app {

class Session {
 public:
  // `storage`, when given, holds the preferences instead of the data folder (a browser's).
  explicit Session(
      const Options& options,
      std::function<std::unique_ptr<platform::engine::PreferenceStorage>()> storage = {});
  ~Session();

  platform::engine::Engine& engine() { return *engine_; }
  // False, with the reason logged, when the scene could not be loaded or the assets it takes
  // have problems; nothing of the game has started then.
  bool start();
  // Steps one frame, lets go of the presses that are over, then runs the script's actions that
  // fell due.
  void step(float dt);
  void finish();

  void set_script(Script script);
  // Reads and sets a script file; false (and one error line) when it cannot be read.
  bool load_script(const std::filesystem::path& file);
  // How a "click <name>" of a script reaches the interface; false when no such component.
  void set_clicker(std::function<bool(const std::string&)> clicker) {
    clicker_ = std::move(clicker);
  }

 private:
  void run_action(const ScriptAction& action);
  // A finger down on a scene object now, lifted after `held` seconds and at least one frame.
  void hold(platform::engine::SceneObject& object, double held);
  void release_due();

  // A script's finger resting on a scene object.
  struct Held {
    platform::engine::ObjectRef object;
    double release_at = 0;
  };

  Options options_;
  // Held while the engine lives, so that its last save is written under the lock.
  std::unique_ptr<DataDirLock> lock_;
  std::unique_ptr<platform::engine::Engine> engine_;
  std::optional<Script> script_;
  std::size_t next_action_ = 0;
  std::vector<Held> held_;
  std::function<bool(const std::string&)> clicker_;
};

// `run --headless`: N game seconds at a fixed dt, as fast as the machine allows, then the quit
// sequence. Returns the exit code.
int run_headless(const Options& options);

}  // namespace app
