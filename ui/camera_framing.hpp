#pragma once
// Where a point of the world shows on the screen, and the camera rig's place that shows it at
// a chosen point of the screen, for the orthographic main camera whose view fills the screen's
// height. Points of the screen are design pixels, so a reveal or a sale can be placed in the
// part of the screen that the interface leaves free.

#include <glm/vec3.hpp>

#include "platform/engine/builtin_components.hpp"
#include "platform/ui/geometry.hpp"

namespace framing {

platform::ui::Vec2 screen_point(const platform::engine::Camera& camera, const glm::vec3& world,
                                platform::ui::Vec2 screen);

// The rig (the camera's parent) moved along the ground, so that `world` shows at `at`.
void show_at(platform::engine::Camera& camera, const glm::vec3& world, platform::ui::Vec2 at,
             platform::ui::Vec2 screen);

}  // namespace framing
