/*
 * Keeps a schedule of frame starts one period apart and returns the wait until the next.
 */
#include "frontend/frame_pacer.hpp"

#include <algorithm>

namespace frontend {

FramePacer::FramePacer(int frames_per_second) {
  set_rate(frames_per_second);
}

void FramePacer::set_rate(int frames_per_second) {
  rate_ = std::max(1, frames_per_second);
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / rate_;
}

FramePacer::Clock::duration FramePacer::wait_after_frame(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    next_start_ = now;
  }
  next_start_ += period_;
  // At 60 a second, finishing 5 ms after the scheduled start waits about 11.7 ms.
  if (next_start_ <= now) {
    next_start_ = now;
    return Clock::duration::zero();
  }
  return next_start_ - now;
}

}  // namespace frontend
