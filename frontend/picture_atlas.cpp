/*
 * Paints each picture into its own square cell of one image and records where the cell lies.
 * paint_picture_atlas lays out the grid and calls paint_shape for the shapes in list order, so
 * later shapes cover earlier ones. paint_shape gets a distance function from outline, turns it
 * into coverage at each pixel centre and blends the colour over what the cell already holds.
 */
#include "frontend/picture_atlas.hpp"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "frontend/sdf_shapes.hpp"

namespace frontend {

namespace {

using glm::vec2;

// The shape's outline in cell pixels.
Distance outline(const PictureShape& s, float cell) {
  const vec2 min = s.position * cell, size = s.size * cell, half = 0.5f * size;
  const vec2 centre = min + half;
  switch (s.kind) {
    case PictureShape::Kind::rect:
      // The cap of 0.5 is where the corners meet: a 64 by 32 rect then gets a radius of 16.
      return box(centre, half, std::clamp(s.radius, 0.0f, 0.5f) * std::min(size.x, size.y));
    case PictureShape::Kind::ellipse:
      return ellipse(centre, half);
    case PictureShape::Kind::star: {
      // The smaller half extent keeps the star regular in a box that is not square.
      const float outer = std::min(half.x, half.y);
      return polygon(star_points(centre, outer, 0.45f * outer, 5));
    }
    case PictureShape::Kind::triangle: {
      const vec2 max = min + size;
      // Brings negative turns into 0..3 as well: -1 becomes 3, the tip pointing left.
      switch (((s.quarter_turns % 4) + 4) % 4) {
        case 0:
          return polygon({{centre.x, min.y}, {max.x, max.y}, {min.x, max.y}});
        case 1:
          return polygon({{max.x, centre.y}, {min.x, max.y}, {min.x, min.y}});
        case 2:
          return polygon({{centre.x, max.y}, {min.x, min.y}, {max.x, min.y}});
        default:
          return polygon({{min.x, centre.y}, {max.x, min.y}, {max.x, max.y}});
      }
    }
  }
  return box(centre, half);
}

// Paints one shape over what the cell holds, touching only the pixels near its box.
void paint_shape(Image& atlas, glm::ivec2 origin, int cell, const PictureShape& s) {
  const Distance shape = outline(s, float(cell));
  // One pixel of margin leaves room for the smoothed edge.
  const vec2 lo = glm::floor(s.position * float(cell)) - 1.0f;
  const vec2 hi = glm::ceil((s.position + s.size) * float(cell)) + 1.0f;
  // Cut to the cell, so a shape reaching past its unit box cannot paint over a neighbour.
  const int x0 = std::max(0, int(lo.x)), y0 = std::max(0, int(lo.y));
  const int x1 = std::min(cell, int(hi.x)), y1 = std::min(cell, int(hi.y));
  const glm::vec4 colour = glm::clamp(s.colour, 0.0f, 1.0f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float c = coverage(shape(vec2(x + 0.5f, y + 0.5f))) * colour.w;
      if (c <= 0.0f) continue;
      const glm::u8vec4 under = atlas.pixel(origin.x + x, origin.y + y);
      const glm::vec4 below = glm::vec4(under) / 255.0f;
      // Colour is multiplied by c here because the atlas is premultiplied. White at c = 0.25 over
      // opaque black gives 0.25 grey with alpha 1.
      const glm::vec4 over(glm::vec3(colour) * c, c);
      const glm::vec4 out = over + below * (1.0f - c);
      atlas.set_pixel(origin.x + x, origin.y + y,
                      glm::u8vec4(glm::round(glm::clamp(out, 0.0f, 1.0f) * 255.0f)));
    }
  }
}

}  // namespace

PictureAtlas paint_picture_atlas(const std::vector<Picture>& pictures, int cell) {
  PictureAtlas atlas;
  // At least one cell, so an empty list still gets an image, with no uv entries. Five pictures
  // make 3 columns and 2 rows.
  const int n = std::max<int>(1, int(pictures.size()));
  const int columns = int(std::ceil(std::sqrt(double(n))));
  const int rows = (n + columns - 1) / columns;
  atlas.image = Image(columns * cell, rows * cell);
  for (int i = 0; i < int(pictures.size()); ++i) {
    const glm::ivec2 cell_at(i % columns, i / columns);
    for (const PictureShape& s : pictures[std::size_t(i)])
      paint_shape(atlas.image, cell_at * cell, cell, s);
    // Half a texel in from the cell's edge, so filtering never reaches the neighbours.
    const glm::vec2 a = glm::vec2(cell_at) * float(cell) + 0.5f, b = a + float(cell) - 1.0f;
    // With 128-pixel cells in two columns, the second cell runs from 128.5 / 256 to 255.5 / 256.
    const glm::vec2 full(atlas.image.width, atlas.image.height);
    atlas.uv.push_back({a / full, b / full});
  }
  return atlas;
}

}  // namespace frontend
