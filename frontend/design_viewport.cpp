/*
 * Fits the design area into the drawable by one scale for both axes, so it keeps its shape.
 */
#include "frontend/design_viewport.hpp"

#include <glm/common.hpp>

#include <algorithm>

namespace frontend {

DesignViewport DesignViewport::fit(glm::ivec2 drawable, glm::vec2 design, SafeInsets safe) {
  DesignViewport v;
  v.drawable = drawable;
  // At least one pixel a side, so a minimised window cannot give a scale of zero.
  const glm::vec2 pixels(std::max(drawable.x, 1), std::max(drawable.y, 1));
  // Insets that leave no room are a page mid-resize: the whole screen is used then.
  glm::vec2 corner(safe.left, safe.top);
  glm::vec2 area = pixels - glm::vec2(safe.left + safe.right, safe.top + safe.bottom);
  if (!(area.x >= 1 && area.y >= 1 && corner.x >= 0 && corner.y >= 0)) {
    corner = glm::vec2(0);
    area = pixels;
  }
  v.scale = std::min(area.x / design.x, area.y / design.y);
  v.offset = corner + 0.5f * (area - design * v.scale);
  return v;
}

glm::vec2 DesignViewport::room(glm::vec2 design) const {
  const glm::vec2 pixels(std::max(drawable.x, 1), std::max(drawable.y, 1));
  const glm::vec2 far = pixels - (offset + design * scale);
  // With 1500 x 1624 pixels and a left inset of 100, the scale is 1 and the sides are 425 and 325,
  // so x gives 425.
  return glm::max(offset, far);
}

}  // namespace frontend
