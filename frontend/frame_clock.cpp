/*
 * Turns successive clock readings into capped steps in seconds; a reading no later than the last
 * gives 0.
 */
#include "frontend/frame_clock.hpp"

#include <algorithm>
#include <utility>

namespace frontend {

float FrameClock::tick(Clock::time_point now) {
  const auto last = std::exchange(last_, now);
  if (!last || now <= *last) return 0.0f;
  const float seconds = std::chrono::duration<float>(now - *last).count();
  return std::min(seconds, longest_);
}

}  // namespace frontend
