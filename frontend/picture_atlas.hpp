#pragma once
// Pictures made of a few flat shapes in a unit box (0..1 on both axes, y down), painted once
// into one atlas: the UI package's icons. Whatever a picture holds besides shapes (its text)
// is drawn over it by the caller.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "frontend/image.hpp"

namespace frontend {

struct PictureShape {
  enum class Kind : std::uint8_t { rect, ellipse, star, triangle };
  Kind kind = Kind::rect;
  glm::vec2 position{0.0f};  // top-left, in the unit box
  glm::vec2 size{1.0f};
  glm::vec4 colour{1.0f};  // straight alpha
  float radius = 0.0f;     // rect: corner radius as a fraction of the shorter side
  // triangle: where the tip points, in quarter turns clockwise from up
  int quarter_turns = 0;
};

using Picture = std::vector<PictureShape>;

struct PictureAtlas {
  Image image;  // premultiplied RGBA
  // Texture coordinates (u0, v0, u1, v1) of each picture, in the order given.
  std::vector<glm::vec4> uv;
};

PictureAtlas paint_picture_atlas(const std::vector<Picture>& pictures, int cell = 128);

}  // namespace frontend
