/*
 * Draws the interface's command list with one shader program and as few draw calls as the order
 * allows. build() turns each command into four-vertex quads in screen pixels, grouped into batches
 * that share a scissor rectangle and an image; submit() uploads the vertices and draws the batches
 * in order. A mode carried by each vertex selects the shader branch, which lets fills, text and
 * panels share a batch. submit() uses the viewport and vertices left by the last build(), so
 * build() comes first.
 */
#include "frontend/ui_renderer.hpp"

#include "frontend/colour.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace frontend {

namespace {

// These values reach the shader as floats in a_mode.x and must match the numbers tested in its
// main().
enum Mode { solid = 0, image = 1, text_fill = 2, rounded = 3, oval = 4 };

// Maps pixels with y down to clip space with y up: in an 800-pixel-wide viewport x = 200 becomes
// -0.5, and y = 0 becomes 1, the top edge.
const char* const vertex_source = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in vec4 a_colour2;
layout(location = 5) in vec4 a_shape;
layout(location = 6) in vec2 a_mode;
uniform vec2 u_viewport;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_colour;
out vec4 v_colour2;
out vec4 v_shape;
out vec2 v_mode;
void main() {
  v_uv = a_uv;
  v_local = a_local;
  v_colour = a_colour;
  v_colour2 = a_colour2;
  v_shape = a_shape;
  v_mode = a_mode;
  gl_Position = vec4(a_position.x / u_viewport.x * 2.0 - 1.0,
                     1.0 - a_position.y / u_viewport.y * 2.0, 0.0, 1.0);
}
)";

// For panels, d is the distance to the shape's edge in pixels, negative inside. Coverage fades
// across `soft` pixels centred on the edge, at least one, so hard edges are antialiased: at d = 0
// it is 0.5. The border is the band just inside the edge: with a width of 4, d = -2 gives the
// border colour and d = -10 the fill. Solid and panel colours are multiplied by their alpha here,
// as the blend function in submit() expects.
const std::string fragment_source = std::string(R"(
// High precision: texture coordinates are in atlas pixels and panel shapes in screen pixels.
precision highp float;
uniform sampler2D u_font;
uniform sampler2D u_image;
in vec2 v_uv;
in vec2 v_local;
in vec4 v_colour;
in vec4 v_colour2;
in vec4 v_shape;
in vec2 v_mode;
out vec4 o_colour;
)") + sdf_text_glsl + R"(
float rounded_box(vec2 p, vec2 half_size, float radius) {
  vec2 q = abs(p) - half_size + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float oval_box(vec2 p, vec2 half_size) {
  vec2 r = max(half_size, vec2(1e-3));
  float k0 = length(p / r);
  float k1 = length(p / (r * r));
  return k1 > 0.0 ? k0 * (k0 - 1.0) / k1 : -min(r.x, r.y);
}
void main() {
  int mode = int(v_mode.x + 0.5);
  if (mode == 0) {
    o_colour = vec4(v_colour.rgb * v_colour.a, v_colour.a);
  } else if (mode == 1) {
    o_colour = texture(u_image, v_uv) * vec4(v_colour.rgb, 1.0) * v_colour.a;
  } else if (mode == 2) {
    float field = texture(u_font, v_uv / vec2(textureSize(u_font, 0))).r;
    o_colour = sdf_text(field, v_shape.x, v_shape.y, v_colour, v_colour2);
  } else {
    float d = mode == 4 ? oval_box(v_local, v_shape.xy) : rounded_box(v_local, v_shape.xy, v_shape.z);
    float soft = max(v_mode.y, 1.0);
    float cover = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
    float in_border = v_shape.w > 0.0 ? clamp(d + v_shape.w + 0.5, 0.0, 1.0) : 0.0;
    vec4 c = mix(v_colour, v_colour2, in_border);
    o_colour = vec4(c.rgb * c.a, c.a) * cover;
  }
}
)";

// Rectangles are x, y, width, height. Those that do not overlap give a zero width or height, which
// quad() takes as nothing to draw. {0, 0, 100, 100} and {50, 20, 100, 40} give {50, 20, 50, 40}.
glm::ivec4 intersect(glm::ivec4 a, glm::ivec4 b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

GlTexture upload_texture(const GlApi& gl, const Image& picture) {
  GlTexture texture(gl);
  gl.BindTexture(GL_TEXTURE_2D, texture.id());
  // No mipmaps are uploaded, and the default minifying filter needs them, so the texture would be
  // incomplete without this.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                GL_UNSIGNED_BYTE, picture.rgba.data());
  return texture;
}

UiRenderer::UiRenderer(const GlApi& gl, FontTexture& font)
    : gl_(gl),
      font_(font),
      program_(build_program(gl, "interface", vertex_source, fragment_source)),
      vao_(gl),
      vertex_buffer_(gl),
      indices_(gl),
      icons_(upload_texture(gl, paint_icon_atlas())) {
  // Uniform1i acts on the program in use, so this comes first. Units 0 and 1 are the ones submit()
  // binds the font and the image to.
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(gl_.GetUniformLocation(program_.id(), "u_font"), 0);
  gl_.Uniform1i(gl_.GetUniformLocation(program_.id(), "u_image"), 1);
  viewport_uniform_ = gl_.GetUniformLocation(program_.id(), "u_viewport");

  gl_.BindVertexArray(vao_.id());
  // VertexAttribPointer records the buffer bound at the time of the call in the vertex array.
  // submit() later refills this same buffer object, so the layout is set up only once.
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  const auto attribute = [&](GLuint at, GLint n, GLenum type, bool normalise, std::size_t offset) {
    gl_.EnableVertexAttribArray(at);
    gl_.VertexAttribPointer(at, n, type, normalise ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, local));
  // Colours are four packed bytes, normalised so that the shader sees 0 to 1.
  attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
  attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour2));
  attribute(5, 4, GL_FLOAT, false, offsetof(Vertex, shape));
  attribute(6, 2, GL_FLOAT, false, offsetof(Vertex, mode));
  gl_.BindVertexArray(0);
}

// Corners run clockwise from the top left, the order that quad() and the uv and local corners rely
// on. `grow` is added after the conversion, so it is in screen pixels.
UiRenderer::Corners UiRenderer::pixels(const Rect& r, float grow) const {
  const glm::vec2 a = viewport_.to_pixels(r.position) - grow;
  const glm::vec2 b = viewport_.to_pixels(r.position + r.size) + grow;
  return {{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}};
}

void UiRenderer::quad(const Corners& at, const Corners& uv, const Corners& local, std::uint32_t top,
                      std::uint32_t bottom, std::uint32_t colour2, glm::vec4 shape, glm::vec2 mode,
                      GLuint picture) {
  // A width of -1 stands for no clip; submit() then turns the scissor test off.
  const glm::ivec4 scissor = clips_.empty() ? glm::ivec4(0, 0, -1, -1) : clips_.back();
  if (scissor.z == 0 || scissor.w == 0) return;  // clipped away entirely
  // Solid, text and panel fills ignore the image unit, so they join any batch.
  const bool needs_image = mode.x == float(image);
  // A batch with image 0 has not needed an image yet and can still take one. A fill, image 5, a
  // label and image 7 under one clip make two batches: the first takes on image 5 and keeps the
  // label, and image 7 starts the second.
  if (batches_.empty() || batches_.back().scissor != scissor ||
      (needs_image && batches_.back().image != 0 && batches_.back().image != picture)) {
    // Each quad has 4 vertices and 6 indices, so with 8 vertices stored the batch starts at index
    // 12.
    batches_.push_back({needs_image ? picture : 0, scissor, vertices_.size() / 4 * 6, 0});
  } else if (needs_image) {
    batches_.back().image = picture;
  }
  for (int i = 0; i < 4; ++i) {
    // Corners 0 and 1 are the upper ones, so interpolation gives a vertical gradient.
    vertices_.push_back({at.p[i], uv.p[i], local.p[i], i < 2 ? top : bottom, colour2, shape, mode});
  }
  batches_.back().index_count += 6;
}

void UiRenderer::rect_quad(const Rect& r, glm::vec4 uv, glm::vec4 colour, float mode,
                           GLuint picture, float rotation) {
  Corners at = pixels(r);
  if (rotation != 0.0f) {
    // Turns about the rectangle's centre, after the conversion to pixels. With y down a positive
    // angle is clockwise: a quarter turn takes an offset of (1, 0) to (0, 1), from right to below.
    const glm::vec2 c = 0.5f * (at.p[0] + at.p[2]);
    const float cs = std::cos(rotation), sn = std::sin(rotation);
    for (auto& p : at.p) {
      const glm::vec2 d = p - c;
      p = c + glm::vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
    }
  }
  const Corners uvs{{{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}}};
  const std::uint32_t c = pack_rgba8(colour);
  quad(at, uvs, Corners{}, c, c, 0, glm::vec4(0.0f), {mode, 0.0f}, picture);
}

void UiRenderer::panel(const Panel& p) {
  const float s = viewport_.scale;
  const glm::vec2 half = 0.5f * p.rect.size * s;
  // A radius beyond half the shorter side would break the distance formula, so it is limited: at
  // scale 1 a 100 x 20 panel with radius 16 gets 10.
  const float radius = std::min({p.radius * s, half.x, half.y});
  const auto shape_quad = [&](const Rect& r, float softness, glm::vec4 top, glm::vec4 bottom,
                              float border) {
    // The fade reaches half the softness beyond the edge, so the quad must be larger than the
    // shape or the fade would be cut off. A softness of 12 fades out 6 pixels outside, and the
    // quad extends 7.
    const float grow = 0.5f * softness + 1.0f;
    const Corners at = pixels(r, grow);
    // The local corners grow by the same amount as the quad, which keeps one local unit equal to
    // one pixel, while the shape passed on keeps its true half size.
    const glm::vec2 e = half + grow;
    const Corners local{{{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}}};
    quad(at, Corners{}, local, pack_rgba8(top), pack_rgba8(bottom), pack_rgba8(p.border_colour),
         {half.x, half.y, radius, border}, {float(p.ellipse ? oval : rounded), softness}, 0);
  };
  // The shadow is the same shape, offset and blurred, and goes first so that the panel covers it.
  // Its border of 0 keeps the border colour out.
  if (p.shadow_blur > 0.0f && p.shadow_colour.w > 0.0f) {
    shape_quad({p.rect.position + p.shadow_offset, p.rect.size}, p.shadow_blur * s, p.shadow_colour,
               p.shadow_colour, 0.0f);
  }
  shape_quad(p.rect, 0.0f, p.fill, p.fill_bottom.w < 0.0f ? p.fill : p.fill_bottom,
             p.border_width * s);
}

void UiRenderer::text(const TextRun& t) {
  const TextStyle style{t.size, t.bold, t.wrap ? t.box.size.x : 0.0f};
  const TextBlock block = set_text(font_.font(), t.text, style);
  // Only the vertical alignment is settled here; the horizontal one is applied line by line in
  // glyph_quads, which gets the box's width.
  const glm::vec2 origin =
      t.box.position + glm::vec2(0.0f, aligned_start(block.size.y, t.box.size.y, t.vertical_align));
  const std::uint32_t fill = pack_rgba8(t.colour), outline = pack_rgba8(t.outline_colour);
  const float outline_units = sdf_outline_units(t.outline);
  for (const GlyphQuad& g : glyph_quads(font_.font(), block, style, t.box.size.x, t.align)) {
    const Corners at = pixels({origin + g.min, g.max - g.min});
    const glm::vec2 a = g.atlas_min, b = g.atlas_max;
    const Corners uv{{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}};
    // Text reuses the panel fields: the shape carries the weight and outline width, and the second
    // colour is the outline's. The uv stays in atlas pixels, and the shader divides it by the
    // texture's size.
    quad(at, uv, Corners{}, fill, fill, outline, {g.weight, outline_units, 0.0f, 0.0f},
         {float(text_fill), 0.0f}, 0);
  }
}

void UiRenderer::build(const UiDrawList& commands, const DesignViewport& viewport) {
  viewport_ = viewport;
  // Clearing keeps the vectors' capacity, so a steady screen does not allocate them anew each
  // frame.
  vertices_.clear();
  batches_.clear();
  clips_.clear();
  for (const UiCommand& command : commands) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, FillRect>) {
            rect_quad(c.rect, glm::vec4(0.0f), c.colour, float(solid), 0);
          } else if constexpr (std::is_same_v<T, Panel>) {
            panel(c);
          } else if constexpr (std::is_same_v<T, TextRun>) {
            text(c);
          } else if constexpr (std::is_same_v<T, ImageQuad>) {
            rect_quad(c.rect, c.uv, c.tint, float(image), c.texture);
          } else if constexpr (std::is_same_v<T, IconQuad>) {
            rect_quad(c.rect, icon_uv(c.icon), c.tint, float(image), icons_.id(), c.rotation);
          } else if constexpr (std::is_same_v<T, PushClip>) {
            const Corners at = pixels(c.rect);
            // Rounds outwards so that partly covered pixels stay visible: an extent from 10.3 to
            // 20.2 becomes x = 10 with width 11.
            glm::ivec4 clip(glm::floor(at.p[0].x), glm::floor(at.p[0].y), 0, 0);
            clip.z = int(std::ceil(at.p[2].x)) - clip.x;
            clip.w = int(std::ceil(at.p[2].y)) - clip.y;
            // Each entry is already cut by those below it, so quad() needs only the top one and a
            // pop brings back the outer clip.
            clips_.push_back(clips_.empty() ? clip : intersect(clips_.back(), clip));
          } else if constexpr (std::is_same_v<T, PopClip>) {
            if (!clips_.empty()) clips_.pop_back();
          }
        },
        command);
  }
}

void UiRenderer::submit() {
  // Runs before the early return, so the font is synced even in a frame without quads.
  font_.sync();
  if (vertices_.empty()) return;
  const std::size_t quads = vertices_.size() / 4;
  gl_.BindVertexArray(vao_.id());
  // The element buffer binding belongs to the vertex array, so the vertex array is bound before
  // the indices are touched.
  indices_.reserve(quads);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);

  gl_.UseProgram(program_.id());
  gl_.Uniform2f(viewport_uniform_, float(viewport_.drawable.x), float(viewport_.drawable.y));
  gl_.Viewport(0, 0, viewport_.drawable.x, viewport_.drawable.y);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  // Source colours are premultiplied, hence GL_ONE; multiplying by alpha again would darken soft
  // edges.
  gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, font_.id());
  for (const Batch& batch : batches_) {
    if (batch.scissor.z < 0) {
      gl_.Disable(GL_SCISSOR_TEST);
    } else {
      gl_.Enable(GL_SCISSOR_TEST);
      // Scissor rectangles count from the bottom of the drawable: at height 1000, a clip with y =
      // 100 and height 200 starts at 700.
      gl_.Scissor(batch.scissor.x, viewport_.drawable.y - batch.scissor.y - batch.scissor.w,
                  batch.scissor.z, batch.scissor.w);
    }
    gl_.ActiveTexture(GL_TEXTURE1);
    // A batch without an image gets the icon atlas, so unit 1 does not depend on what was bound
    // before.
    gl_.BindTexture(GL_TEXTURE_2D, batch.image != 0 ? batch.image : icons_.id());
    gl_.DrawElements(GL_TRIANGLES, GLsizei(batch.index_count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(batch.first_index * sizeof(std::uint32_t)));
  }
  // Scissoring and blending are switched off again, but depth testing and face culling stay
  // disabled for whatever draws next.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Disable(GL_BLEND);
  gl_.BindVertexArray(0);
}

}  // namespace frontend
