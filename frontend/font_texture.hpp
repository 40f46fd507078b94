#pragma once
// The font atlas on the GPU, shared by the scene's labels and the interface.

#include <vector>

#include "frontend/font.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/text_layout.hpp"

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

// Distance-field units an outline of `share` of the text size is worth; the field reaches only
// so far, so wider outlines are held to about a tenth.
float sdf_outline_units(float share);

// A glyph of set text, ready to draw: its quad from the text's top-left (y down, in the text's
// units), its atlas pixels, and how much synthetic bold thickens it in distance-field units.
struct GlyphQuad {
  glm::vec2 min, max;
  glm::vec2 atlas_min, atlas_max;
  float weight;
};

// The drawable glyphs of a block, each line aligned within `box_width`; glyphs are baked into
// the atlas as they are met.
std::vector<GlyphQuad> glyph_quads(Font& font, const TextBlock& block, const TextStyle& style,
                                   float box_width, Align align);

}  // namespace frontend
