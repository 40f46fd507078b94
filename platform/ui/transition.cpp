/*
 * Plays keyframed tracks: Transition keeps the time and hands it to each Track, which works out a
 * value and sets it on its target.
 */
#include "platform/ui/transition.hpp"

#include <algorithm>

namespace platform::ui {

static float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::quad_in:
      return t * t;
    case Ease::quad_out:
      return t * (2 - t);
  }
  return t;
}

void Track::apply(float time) const {
  if (!target || keys.empty() || time < keys.front().time) return;
  // Finds the first key strictly later than the time, so b.time - a.time below is above 0 even
  // when keys share a time.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  Vec2 value;
  if (next == keys.end()) {
    value = keys.back().value;
  } else {
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // With keys at 1 and 3, time 1.5 gives 0.25, which quad_in turns into 0.0625 and quad_out into
    // 0.4375.
    float t = eased(ease, (time - a.time) / (b.time - a.time));
    value = {a.value.x + (b.value.x - a.value.x) * t, a.value.y + (b.value.y - a.value.y) * t};
  }
  switch (property) {
    case Property::position:
      target->set_position(value);
      break;
    case Property::alpha:
      target->set_alpha(value.x);
      break;
    case Property::scale:
      target->set_scale(value);
      break;
  }
}

void Transition::add_track(Track track) {
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  duration_ = std::max(duration_, track.end_time());
  tracks_.push_back(std::move(track));
}

void Transition::set_target(std::size_t track, Component* target) {
  if (track < tracks_.size()) tracks_[track].target = target;
}

void Transition::play() {
  time_ = 0;
  playing_ = true;
  for (const Track& t : tracks_) t.apply(0);
}

void Transition::advance(float dt) {
  if (!playing_) return;
  time_ = std::min(time_ + dt, duration_);
  for (const Track& t : tracks_) t.apply(time_);
  if (time_ >= duration_) {
    // Cleared before the event, so that a handler may call play again and have it last.
    playing_ = false;
    complete_.call(nullptr);
  }
}

}  // namespace platform::ui
