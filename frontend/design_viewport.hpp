#pragma once
// The interface's portrait design space (750 x 1624 pixels) fitted into the window: scaled to
// the largest size that fits, centred, the rest left as bars.

#include <glm/vec2.hpp>

namespace frontend {

inline constexpr glm::vec2 design_size{750.0f, 1624.0f};

struct DesignViewport {
  glm::ivec2 drawable{0};  // window framebuffer in pixels
  float scale = 1.0f;      // framebuffer pixels per design pixel
  glm::vec2 offset{0.0f};  // framebuffer pixel of the design origin (top-left)

  static DesignViewport fit(glm::ivec2 drawable, glm::vec2 design = design_size);

  glm::vec2 to_pixels(glm::vec2 design_point) const { return offset + design_point * scale; }
  glm::vec2 to_design(glm::vec2 pixel) const { return (pixel - offset) / scale; }
};

}  // namespace frontend
