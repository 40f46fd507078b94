#include "frontend/window.hpp"

// What every platform's window shares; the rest is in frontend/desktop and frontend/web.

namespace frontend {

glm::vec2 Window::pixel_ratio() const {
  const glm::ivec2 points = size();
  if (points.x <= 0 || points.y <= 0) return glm::vec2(1.0f);
  return glm::vec2(drawable_size()) / glm::vec2(points);
}

std::string Window::renderer_name() const {
  const auto* name = gl_.GetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace frontend
