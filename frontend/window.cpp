#include "frontend/window.hpp"

#include <algorithm>
#include <cmath>

// What every platform's window shares; the rest is in frontend/desktop and frontend/web.

namespace frontend {

glm::ivec2 window_size_within(glm::ivec2 wanted, glm::ivec2 usable) {
  // The title bar and borders take some of the free area.
  constexpr float kFrame = 0.92f;
  if (wanted.x <= 0 || wanted.y <= 0 || usable.x <= 0 || usable.y <= 0) return wanted;
  const float fit = std::min({1.0f, kFrame * float(usable.x) / float(wanted.x),
                              kFrame * float(usable.y) / float(wanted.y)});
  return {std::max(1, int(std::floor(wanted.x * fit))),
          std::max(1, int(std::floor(wanted.y * fit)))};
}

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
