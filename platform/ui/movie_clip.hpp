#pragma once
// A movie clip: frames (icons of the package, "" for an empty frame) shown one after the other
// at a fixed interval while it plays. Play settings choose the frames played, how often, and
// the frame it rests on at the end, when the play-end event fires.

#include <string>
#include <vector>

#include "platform/ui/component.hpp"

namespace platform::ui {

class MovieClip : public Component {
 public:
  static constexpr Kind kind_of = Kind::movie_clip;

  MovieClip() : Component(Kind::movie_clip) {}

  const std::vector<std::string>& frames() const { return frames_; }
  void set_frames(std::vector<std::string> frames);
  int frame_count() const { return static_cast<int>(frames_.size()); }
  float interval() const { return interval_; }
  void set_interval(float seconds) { interval_ = seconds > 0 ? seconds : 0.1f; }

  int frame() const { return frame_; }
  void set_frame(int frame);
  // The icon of the current frame; "" for an empty frame.
  const std::string& frame_icon() const;

  // Plays from start to end (-1: the last frame) times times (0: for ever), then rests on
  // end_at (-1: the end frame). Starts over from the start frame.
  void set_play_settings(int start, int end, int times, int end_at);
  bool playing() const { return playing_; }
  void set_playing(bool playing) { playing_ = playing; }
  Event& on_play_end() { return play_end_; }

  void advance(float dt);

 private:
  int last_frame() const { return frame_count() > 0 ? frame_count() - 1 : 0; }
  int resolve(int frame) const;

  std::vector<std::string> frames_;
  float interval_ = 0.1f;
  int frame_ = 0;
  float elapsed_ = 0;
  bool playing_ = true;
  int start_ = 0;
  int end_ = -1;
  int times_ = 0;
  int end_at_ = -1;
  int plays_done_ = 0;
  bool finished_ = false;
  Event play_end_;
};

}  // namespace platform::ui
