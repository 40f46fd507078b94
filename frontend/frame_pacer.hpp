#pragma once
// Caps the frame rate: 60 frames a second normally, 30 in battery mode. It only computes how
// long to wait, so the window sleeps and tests step it with made-up times.

#include <chrono>

namespace frontend {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int normal_rate = 60;
  static constexpr int battery_rate = 30;

  explicit FramePacer(int frames_per_second = normal_rate);

  void set_rate(int frames_per_second);
  void set_battery_mode(bool on) { set_rate(on ? battery_rate : normal_rate); }
  int rate() const { return rate_; }

  // Called when a frame is done: how long to wait before the next one starts. A frame that ran
  // late starts the next at once, and the schedule restarts from there instead of rushing
  // frames to catch up.
  Clock::duration wait_after_frame(Clock::time_point now);

 private:
  int rate_ = normal_rate;
  Clock::duration period_{};
  Clock::time_point next_start_{};
  bool started_ = false;
};

}  // namespace frontend
