#pragma once
// The game's interface in an engine: the UI package and its strings read from the assets, the
// stage made from them and installed as the engine's UI, and the screen classes registered.
// The command line and the tests set a run up through this one function.

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

void install_screens(platform::engine::Engine& engine);

// What the screens would take from the UI package and cannot, worded as `cocoa-factory check`
// words it: the package's problems, then every component, controller and transition the main
// screen and the tutorial look up. Empty when no screens are installed.
std::vector<std::string> screen_problems(platform::engine::Engine& engine);
