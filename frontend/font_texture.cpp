#include "frontend/font_texture.hpp"

namespace frontend {

float sdf_units_per_em() {
  // The field falls by 128 / padding (of 255) a baked pixel.
  return Font::bake_pixels * (128.0f / Font::sdf_padding) / 255.0f;
}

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
  gl_.BindTexture(GL_TEXTURE_2D, texture_.id());
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (generation_ != font_.atlas_generation()) {
    generation_ = font_.atlas_generation();
    font_.take_dirty_rows();
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  const glm::ivec2 rows = font_.take_dirty_rows();
  if (rows.x >= rows.y) return;
  gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels[size_t(rows.x) * size]);
}

}  // namespace frontend
