#pragma once
// The game's interface in an engine: the UI package and its strings read from the assets, the
// stage made from them and installed as the engine's UI, and the screen classes registered.
// The command line and the tests set a run up through this one function.

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/strings.hpp"
#include "world/languages.hpp"

// The language the screens speak, an engine service while they are installed. A change takes
// effect at once (every text of a text id takes the new words) and is kept for the next start.
class ScreenLanguage {
 public:
  virtual ~ScreenLanguage() = default;
  virtual const world::Language& language() const = 0;
  virtual void set_language(const world::Language& language) = 0;
  // The English words, which every other language falls back to.
  virtual const platform::ui::Strings& english() const = 0;
};

void install_screens(platform::engine::Engine& engine,
                     const world::Language& language = world::english());

// What the screens would take from the UI package and cannot, worded as `cocoa-factory check`
// words it: the package's problems, then every component, controller and transition the main
// screen and the tutorial look up. Empty when no screens are installed.
std::vector<std::string> screen_problems(platform::engine::Engine& engine);
