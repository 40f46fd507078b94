#pragma once
// The frame clock (game seconds, advanced by each frame's dt) and the UTC clock, which tests
// and headless runs can fix so that it moves with game time.

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform::engine {

class Clock {
 public:
  using UtcTime = std::chrono::system_clock::time_point;

  void advance(double dt) {
    // Compensated sum: fixed-dt times stay exact over long runs.
    double y = dt - carry_;
    double t = time_ + y;
    carry_ = (t - time_) - y;
    time_ = t;
    frame_time_ = static_cast<float>(dt);
    ++frames_;
  }
  double time() const { return time_; }
  float frame_time() const { return frame_time_; }
  std::uint64_t frames() const { return frames_; }

  // From now on the UTC clock reads `start` plus the game time that passes.
  void fix_utc(UtcTime start) {
    fixed_utc_start_ = start;
    fixed_at_game_time_ = time_;
  }
  void use_system_utc() { fixed_utc_start_.reset(); }
  UtcTime utc_now() const {
    if (!fixed_utc_start_) return std::chrono::system_clock::now();
    auto since = std::chrono::duration<double>(time_ - fixed_at_game_time_);
    return *fixed_utc_start_ +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
  }

 private:
  double time_ = 0;
  double carry_ = 0;
  float frame_time_ = 0;
  std::uint64_t frames_ = 0;
  std::optional<UtcTime> fixed_utc_start_;
  double fixed_at_game_time_ = 0;
};

}  // namespace platform::engine
