#pragma once
// An engine stepped at a fixed dt until something holds: the one wait the tests share.

#include <cmath>

#include "platform/engine/engine.hpp"

namespace test {

// Checks `holds` before each frame it steps: true at once when it holds already, else as soon as
// it holds after a frame; false when it still does not after the frames of `max_seconds` (their
// count rounded up, so that a limit of n frames' time steps n frames).
template <class Holds>
bool check_then_step_until(platform::engine::Engine& engine, float dt, Holds&& holds,
                           double max_seconds) {
  const double frames = std::ceil(max_seconds / dt - 1e-6);
  for (double frame = 0; frame < frames; ++frame) {
    if (holds()) return true;
    engine.step(dt);
  }
  return holds();
}

}  // namespace test
