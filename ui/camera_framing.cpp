#include "ui/camera_framing.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/scene_object.hpp"

namespace framing {

namespace {

// Design pixels per world unit: the view's height is twice the orthographic size.
float scale(const platform::engine::Camera& camera, platform::ui::Vec2 screen) {
  return camera.orthographic_size > 0 ? screen.y / (2 * camera.orthographic_size) : 0.0f;
}

}  // namespace

platform::ui::Vec2 screen_point(const platform::engine::Camera& camera, const glm::vec3& world,
                                platform::ui::Vec2 screen) {
  const auto& o = camera.object();
  const glm::vec3 d = world - o.position();
  const glm::vec3 right = o.rotation() * glm::vec3(1, 0, 0);
  const float k = scale(camera, screen);
  return {screen.x / 2 + glm::dot(d, right) * k, screen.y / 2 - glm::dot(d, o.up()) * k};
}

void show_at(platform::engine::Camera& camera, const glm::vec3& world, platform::ui::Vec2 at,
             platform::ui::Vec2 screen) {
  auto* rig = camera.object().parent();
  const float k = scale(camera, screen);
  if (!rig || k <= 0) return;
  const auto& o = camera.object();
  const glm::vec3 right = o.rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 up = o.up();
  const platform::ui::Vec2 now = screen_point(camera, world, screen);
  // A move g of the rig on the ground moves the point by -(g.right, -g.up) k on the screen.
  const float a = (now.x - at.x) / k;  // g . right
  const float b = (at.y - now.y) / k;  // g . up
  const float det = right.x * up.z - right.z * up.x;
  if (std::abs(det) < 1e-6f) return;  // a camera looking along the ground
  const glm::vec3 g{(a * up.z - right.z * b) / det, 0, (right.x * b - a * up.x) / det};
  rig->set_position(rig->position() + g);
}

}  // namespace framing
