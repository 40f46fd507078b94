#pragma once
// A transition: keyframed changes of position, alpha or scale of components over time, named
// on the component that owns it. Playing starts it over from time 0.

#include <string>
#include <vector>

#include "platform/ui/component.hpp"

namespace platform::ui {

enum class Property { position, alpha, scale };
enum class Ease { linear, quad_in, quad_out };

struct Keyframe {
  float time = 0;
  Vec2 value;  // alpha uses x only
};

struct Track {
  Component* target = nullptr;
  Property property = Property::alpha;
  Ease ease = Ease::linear;
  std::vector<Keyframe> keys;  // by time

  float end_time() const { return keys.empty() ? 0 : keys.back().time; }
  // Sets the target's property to its value at the time; before the first key the
  // property is left alone.
  void apply(float time) const;
};

class Transition {
 public:
  explicit Transition(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  void add_track(Track track);
  void set_target(std::size_t track, Component* target);
  float duration() const { return duration_; }

  void play();
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  float time() const { return time_; }
  Event& on_complete() { return complete_; }

  void advance(float dt);

 private:
  std::string name_;
  std::vector<Track> tracks_;
  float duration_ = 0;
  float time_ = 0;
  bool playing_ = false;
  Event complete_;
};

}  // namespace platform::ui
