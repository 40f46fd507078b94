/*
 * Scales a design rectangle by the smaller of its two axis ratios and halves the leftover space
 * into an offset.
 */
#include "frontend/design_viewport.hpp"

#include <algorithm>

namespace frontend {

DesignViewport DesignViewport::fit(glm::ivec2 drawable, glm::vec2 design) {
  DesignViewport v;
  v.drawable = drawable;
  // At least one pixel each way keeps the scale above zero for an empty window, so to_design can
  // divide by it.
  const glm::vec2 pixels(std::max(drawable.x, 1), std::max(drawable.y, 1));
  v.scale = std::min(pixels.x / design.x, pixels.y / design.y);
  v.offset = 0.5f * (pixels - design * v.scale);
  return v;
}

}  // namespace frontend
