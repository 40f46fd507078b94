#pragma once
// The animator: named states from an animator asset, each a clip with a length, a loop flag,
// events (time, operation, optional argument) and optional position keys for visuals.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

namespace platform::engine {

struct AnimationEvent {
  float time;
  OpId op;
  Arg arg;
};

struct PositionTrack {
  std::string path;  // child of the animator's object ("" for the object itself)
  std::vector<std::pair<float, glm::vec3>> keys;  // by time
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<AnimationEvent> events;  // by time
  std::vector<PositionTrack> tracks;
  // Each track holds one place the whole clip long.
  bool still = true;
};

struct AnimatorAsset {
  std::vector<AnimationClip> states;
  std::string default_state;
  const AnimationClip* find(std::string_view name) const;
};

// Parses an animator asset; problems go to `errors` prefixed with the file name.
std::shared_ptr<const AnimatorAsset> parse_animator_asset(std::string_view file,
                                                          std::string_view text,
                                                          std::vector<std::string>& errors);

class Animator : public Component {
 public:
  static void declare(Declaration<Animator>& d);

  std::string controller;  // resource path of the animator asset
  std::string state;       // starting state; the asset's default when empty

  void on_created() override;

  // Switches to the state at once; an unknown name changes nothing. A looping state that is
  // already playing keeps playing; any other request restarts the clip.
  void cross_fade(std::string_view state_name, float normalized_time = 0) {
    // Walkers ask for the state they are in on every step: answered here.
    if (clip_ && clip_->loop && !finished_ && state_name == clip_->name) return;
    switch_to(state_name, normalized_time);
  }
  void set_enabled(bool enabled) {
    enabled_ = enabled;
    update_idle();
  }
  bool enabled() const { return enabled_; }
  std::string_view current_state() const {
    return clip_ ? std::string_view(clip_->name) : std::string_view();
  }
  // Where the clip stands; one that loops and changes nothing stands still.
  float clip_time() const { return time_; }

  // Called by the scene once per frame while active.
  void advance(float dt);

 private:
  void switch_to(std::string_view state_name, float normalized_time);
  void apply_tracks();
  // Out of the scene's walk while its steps would change nothing.
  void update_idle();
  bool fire_events(float from, float to, bool include_end);

  std::shared_ptr<const AnimatorAsset> asset_;
  // The objects the clip's tracks move, looked up again when the clip or the scene's paths
  // change (a lookup by path each frame would cost more than the tracks).
  std::vector<ObjectRef> track_targets_;
  const AnimationClip* targets_clip_ = nullptr;
  std::uint64_t targets_paths_ = 0;
  std::uint64_t targets_made_or_destroyed_ = 0;
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  bool finished_ = false;
  bool enabled_ = true;
  bool drawn_ = true;
  std::uint64_t switches_ = 0;
};

}  // namespace platform::engine
