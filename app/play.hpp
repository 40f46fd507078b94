#pragma once
// `play`: the game in a window. The same Session as a headless run; the window draws each frame
// and turns the player's input into the same clicks and taps a script sends.

#include "app/options.hpp"

namespace app {

// Returns the exit code.
int run_play(const Options& options);

}  // namespace app
