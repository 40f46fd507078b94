#pragma once
// The font atlas on the GPU, shared by the scene's labels and the interface.

#include "frontend/font.hpp"
#include "frontend/gl_objects.hpp"

namespace frontend {

class FontTexture {
 public:
  FontTexture(const GlApi& gl, Font& font);

  Font& font() { return font_; }
  GLuint id() const { return texture_.id(); }

  // Sends what changed in the atlas since the last call; call after text is set and before it
  // is drawn.
  void sync();

 private:
  const GlApi& gl_;
  Font& font_;
  GlTexture texture_;
  int generation_ = -1;
};

// The distance-field text shading both renderers use: the coverage of a glyph's fill and its
// outline, blended fill over outline, premultiplied.
inline constexpr const char* sdf_text_glsl = R"(
vec4 sdf_text(float field, float weight, float outline, vec4 fill, vec4 outline_colour) {
  float edge = 0.5 - weight;
  float aa = max(fwidth(field) * 0.75, 0.002);
  float body = smoothstep(edge - aa, edge + aa, field);
  float ring = outline > 0.0 ? smoothstep(edge - outline - aa, edge - outline + aa, field) : 0.0;
  vec4 under = vec4(outline_colour.rgb * outline_colour.a, outline_colour.a) * ring;
  vec4 over = vec4(fill.rgb * fill.a, fill.a) * body;
  return over + under * (1.0 - over.a);
}
)";

// Distance-field units a font-size unit of outline or weight is worth.
float sdf_units_per_em();

}  // namespace frontend
