#pragma once
// The interface's portrait design space (750 x 1624 pixels) fitted into the window: scaled to
// the largest size that fits within the screen's safe area (clear of a phone's notch, rounded
// corners and home bar), centred there, the rest left as bars.

#include <glm/vec2.hpp>

namespace frontend {

inline constexpr glm::vec2 design_size{750.0f, 1624.0f};

// What a phone's notch, corners and home bar take from each edge of the screen, in pixels.
struct SafeInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

struct DesignViewport {
  glm::ivec2 drawable{0};  // window framebuffer in pixels
  float scale = 1.0f;      // framebuffer pixels per design pixel
  glm::vec2 offset{0.0f};  // framebuffer pixel of the design origin (top-left)

  static DesignViewport fit(glm::ivec2 drawable, glm::vec2 design = design_size,
                            SafeInsets safe = {});

  // The room between the design area and the screen's edges, in pixels: on each axis the
  // larger of its two sides, as far as a bar reaching the edge must stretch.
  glm::vec2 room(glm::vec2 design = design_size) const;

  glm::vec2 to_pixels(glm::vec2 design_point) const { return offset + design_point * scale; }
  glm::vec2 to_design(glm::vec2 pixel) const { return (pixel - offset) / scale; }
};

}  // namespace frontend
