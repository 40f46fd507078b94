/*
 * Turns laid-out text into textured quads and keeps a GL texture in step with the font's atlas.
 * glyph_quads() bakes glyphs as it goes and so may change the atlas, which is why sync() has to
 * follow it and come before the drawing. Quads hold atlas positions in pixels, not in fractions of
 * its size, so they stay right when the atlas grows between two glyphs.
 */
#include "frontend/font_texture.hpp"

#include <algorithm>

namespace frontend {

namespace {

// The field falls by 128 / padding (of 255) a baked pixel.
constexpr float sdf_units_per_em = Font::bake_pixels * (128.0f / Font::sdf_padding) / 255.0f;
// Synthetic bold thickens strokes by this share of the text size.
constexpr float synthetic_bold_weight = 0.035f;

}  // namespace

float sdf_outline_units(float share) {
  return std::clamp(share, 0.0f, 0.11f) * sdf_units_per_em;
}

std::vector<GlyphQuad> glyph_quads(Font& font, const TextBlock& block, const TextStyle& style,
                                   float box_width, Align align) {
  std::vector<GlyphQuad> quads;
  quads.reserve(block.glyphs.size());
  for (const TextLine& line : block.lines) {
    const float left = aligned_start(line.width, box_width, align);
    for (std::size_t i = line.first; i < line.first + line.count; ++i) {
      const SetGlyph& set = block.glyphs[i];
      const Glyph& g = font.baked_glyph(set.code_point, style.bold);
      // Blanks and glyphs that found no room have no pixels to draw, so the result can be shorter
      // than the block.
      if (!g.baked) continue;
      const glm::vec2 min = glm::vec2(left, 0.0f) + set.pen + g.offset * style.size;
      const glm::vec2 atlas(g.atlas_rect.x, g.atlas_rect.y);
      quads.push_back({min, min + g.extent * style.size, atlas,
                       atlas + glm::vec2(g.atlas_rect.z, g.atlas_rect.w),
                       g.synthetic_bold ? synthetic_bold_weight * sdf_units_per_em : 0.0f});
    }
  }
  return quads;
}

// No image is allocated here. generation_ starts at -1, which differs from the font's count, so
// the first sync() sends the whole atlas.
FontTexture::FontTexture(const GlApi& gl, Font& font) : gl_(gl), font_(font), texture_(gl) {
  gl_.BindTexture(GL_TEXTURE_2D, texture_.id());
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FontTexture::sync() {
  const int size = font_.atlas_size();
  const auto& pixels = font_.atlas_pixels();
  // Unit 0 is where both renderers keep the font; the other units hold their own textures.
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture_.id());
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (generation_ != font_.atlas_generation()) {
    generation_ = font_.atlas_generation();
    // The full upload covers these rows, so they are taken and dropped; otherwise the next sync()
    // would send them again.
    font_.take_dirty_rows();
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  const glm::ivec2 rows = font_.take_dirty_rows();
  if (rows.x >= rows.y) return;
  // Whole rows are sent, so the source can be read in one run from the first changed row. Rows
  // [10, 60) are 50 rows starting at byte 10 * size.
  gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels[size_t(rows.x) * size]);
}

}  // namespace frontend
