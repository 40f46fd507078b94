#pragma once
// The interface's small pictures, painted here from circles, boxes, strokes and polygons into
// one RGBA atlas at start-up, in their own colours (a draw may tint them).

#include <glm/vec4.hpp>

#include <cstdint>

#include "frontend/image.hpp"

namespace frontend {

enum class Icon : std::uint8_t {
  circle,
  star,
  coin,
  arrow,  // points right; rotate it for other directions
  gear,
  truck,
  tree,
  lock,
  check,
  close,
  plus,
  clock,
  gift,
  bolt,
  cocoa,
  hand,
};
inline constexpr int icon_count = 16;

inline constexpr int icon_cell = 128;  // pixels of one icon in the atlas
inline constexpr int icon_columns = 4;

// The atlas picture: icon_columns x icon_columns cells, premultiplied alpha.
Image paint_icon_atlas();

// Texture coordinates of an icon's cell: u0, v0, u1, v1.
glm::vec4 icon_uv(Icon icon);

}  // namespace frontend
