#pragma once
// The game's frame time from the wall clock. A step is held to at most a tenth of a second, so
// that a pause (a slow disk, a debugger, the window dragged) is a few short frames of game
// time rather than one giant one that would send every walker past its goal.

#include <chrono>
#include <optional>

namespace frontend {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float longest_step = 0.1f;

  explicit FrameClock(float longest = longest_step) : longest_(longest) {}

  // Seconds since the previous tick, at most the longest step; 0 on the first tick and on the
  // first after a restart.
  float tick(Clock::time_point now);
  // Forgets the last frame, for a window that was hidden: time it spent away is not game time.
  void restart() { last_.reset(); }

 private:
  float longest_;
  std::optional<Clock::time_point> last_;
};

}  // namespace frontend
