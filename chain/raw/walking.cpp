/*
 * Moves an agent one frame's step towards a target, and along a list of waypoints by the same
 * step. The caller owns the index and the movement vector, and calls again each frame until
 * arrival is reported.
 */
#include "chain/raw/walking.hpp"

#include <algorithm>

namespace chain {

namespace engine = platform::engine;

StepResult walk_step(engine::SceneObject& self, const engine::SceneObject* target,
                     int stop_distance, float speed, glm::vec3& movedir,
                     engine::CharacterMover* mover, float dt) {
  if (!target) return StepResult::no_target;
  const glm::vec3 goal = target->position();
  self.look_at_flat(goal);
  float distance = glm::distance(self.position(), goal);
  // Measured before the move, so an arrival is reported on the call after the step that came close
  // enough.
  if (distance < static_cast<float>(stop_distance)) return StepResult::arrived;
  movedir = self.forward() * 2.0f;
  // With a forward of length 1, a speed of 5 and a frame of 0.02 s, the step is 2 * 0.02 * 5 = 0.2
  // units.
  glm::vec3 displacement = movedir * dt * speed;
  if (mover)
    mover->move(displacement);
  else
    self.translate_world(displacement);
  return StepResult::walking;
}

PathResult walk_path_step(engine::SceneObject& self, const std::vector<engine::ObjectRef>& path,
                          int& index, int stop_distance, float speed, glm::vec3& movedir,
                          engine::CharacterMover* mover, float dt) {
  if (index < 0 || index >= static_cast<int>(path.size())) return PathResult::no_target;
  const engine::ObjectRef& waypoint = path[static_cast<std::size_t>(index)];
  switch (walk_step(self, waypoint.get(), stop_distance, speed, movedir, mover, dt)) {
    case StepResult::no_target:
      return PathResult::no_target;
    case StepResult::walking:
      return PathResult::walking;
    case StepResult::arrived:
      break;
  }
  auto first = std::find(path.begin(), path.end(), waypoint) - path.begin();
  // With three different waypoints, reaching the one at 0 or 1 moves the index on; reaching the
  // one at 2 ends the path and leaves the index for the caller to reset.
  if (first < static_cast<long>(path.size()) - 1) {
    ++index;
    return PathResult::waypoint_reached;
  }
  return PathResult::arrived;
}

void AnimationCue::look_up(engine::SceneObject& self) {
  animator_ = engine::Ref<engine::Animator>(self.get<engine::Animator>());
  looked_up_ = true;
}

}  // namespace chain
