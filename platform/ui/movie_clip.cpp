/*
 * Steps a frame index through a chosen range as time passes. A finished clip stays at rest until
 * set_play_settings() is called, and then needs set_playing(true) to move.
 */
#include "platform/ui/movie_clip.hpp"

#include <algorithm>

namespace platform::ui {

void MovieClip::set_frames(std::vector<std::string> frames) {
  frames_ = std::move(frames);
  frame_ = std::clamp(frame_, 0, last_frame());
}

void MovieClip::set_frame(int frame) {
  frame_ = std::clamp(frame, 0, last_frame());
  elapsed_ = 0;
}

const std::string& MovieClip::frame_icon() const {
  static const std::string none;
  return frame_ < frame_count() ? frames_[frame_] : none;
}

int MovieClip::resolve(int frame) const {
  return frame < 0 ? last_frame() : std::min(frame, last_frame());
}

void MovieClip::set_play_settings(int start, int end, int times, int end_at) {
  start_ = std::clamp(start, 0, last_frame());
  end_ = end;
  times_ = std::max(times, 0);
  end_at_ = end_at;
  plays_done_ = 0;
  finished_ = false;
  set_frame(start_);
}

void MovieClip::advance(float dt) {
  if (!playing_ || finished_ || frame_count() == 0) return;
  int end = std::max(resolve(end_), start_);
  elapsed_ += dt;
  // A long dt may pass several frames: from 0, with an interval of 0.1, a dt of 0.25 takes two
  // steps.
  while (elapsed_ >= interval_) {
    elapsed_ -= interval_;
    if (frame_ < end) {
      ++frame_;
      continue;
    }
    ++plays_done_;
    if (times_ > 0 && plays_done_ >= times_) {
      frame_ = end_at_ < 0 ? end : resolve(end_at_);
      finished_ = true;
      playing_ = false;
      elapsed_ = 0;
      // The state is settled before the event and not touched after it, so settings made by a
      // handler last.
      play_end_.call(this);
      return;
    }
    frame_ = start_;
  }
}

}  // namespace platform::ui
