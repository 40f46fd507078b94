#pragma once
// The one walking step that every moving agent takes, and the animation cue of animated agents.
// Each agent class keeps its own `移动` and `播放动画` operations; they call these.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/animator.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/scene_object.hpp"

namespace chain {

enum class StepResult { no_target, walking, arrived };

// Turns the agent towards the target about the vertical axis, then either advances it by
// forward x 2 x dt x speed through the character mover (storing forward x 2 in movedir) or,
// within the stop distance (a 3D distance), reports arrival without moving.
StepResult walk_step(platform::engine::SceneObject& self,
                     const platform::engine::SceneObject* target, int stop_distance, float speed,
                     glm::vec3& movedir, platform::engine::CharacterMover* mover, float dt);

// The path form: walks to path[index]. On reaching a waypoint before the last one (by its first
// occurrence in the path) the index moves on and `waypoint_reached` is returned; at the last one
// `arrived` is returned and the caller clears the path.
enum class PathResult { no_target, walking, waypoint_reached, arrived };
PathResult walk_path_step(platform::engine::SceneObject& self,
                          const std::vector<platform::engine::ObjectRef>& path, int& index,
                          int stop_distance, float speed, glm::vec3& movedir,
                          platform::engine::CharacterMover* mover, float dt);

// The cue `播放动画(name, time)`: the animator of the agent's own object, looked up once. An
// empty name requests nothing.
class AnimationCue {
 public:
  // Every walker's every step: inline.
  void play(platform::engine::SceneObject& self, std::string_view name, float time) {
    if (name.empty()) return;
    if (!looked_up_) look_up(self);
    if (auto* animator = animator_.get()) animator->cross_fade(name, time);
  }
  platform::engine::Animator* animator() const { return animator_.get(); }

 private:
  void look_up(platform::engine::SceneObject& self);
  platform::engine::Ref<platform::engine::Animator> animator_;
  bool looked_up_ = false;
};

// The step as an agent's `移动` takes it, for agents with the usual members (target, movedir,
// controller, state, 播放动画): while walking it requests the walking animation; on arrival it
// writes the arrival state first, then requests the arrival animation.
template <class Agent, class State>
void move_agent(Agent& agent, std::string_view walking_animation, int stop_distance, float speed,
                State arrival_state, std::string_view arrival_animation) {
  switch (walk_step(agent.object(), agent.target.get(), stop_distance, speed, agent.movedir,
                    agent.controller.get(), agent.frame_time())) {
    case StepResult::walking:
      agent.播放动画(walking_animation, 0);
      break;
    case StepResult::arrived:
      agent.state = arrival_state;
      agent.播放动画(arrival_animation, 0);
      break;
    case StepResult::no_target:
      break;
  }
}

}  // namespace chain
