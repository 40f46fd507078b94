#pragma once
// The game's interface in an engine: the UI package and its strings read from the assets, the
// stage made from them and installed as the engine's UI, and the screen classes registered.
// The command line and the tests set a run up through this one function.

#include "platform/engine/engine.hpp"

void install_screens(platform::engine::Engine& engine);
