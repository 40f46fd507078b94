/*
 * Gives the scene an off-screen framebuffer to be drawn into and then paints the result over the
 * window. Each frame runs bind(), the caller's own drawing, then show(); bind() sets no viewport
 * and clears nothing, so both fall to the caller. With samples, drawing goes to multisampled
 * renderbuffers that show() first resolves into the picture texture; without them it goes straight
 * into that texture. size_ and samples_ record what the buffers were made for, and they steer all
 * three steps.
 */
#include "frontend/scene_target.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace frontend {

namespace {

void storage(const GlApi& gl, const GlRenderbuffer& buffer, int samples, GLenum format,
             glm::ivec2 size) {
  gl.BindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  if (samples > 0)
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  else
    gl.RenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
}

// Texture coordinates run from 0 to 2 along the triangle's edges, so the part inside the view gets
// exactly 0 to 1: clip x of 1 gives 1 * 0.5 + 0.5 = 1.
const char* const picture_vertex_source = R"(
out vec2 v_uv;
void main() {
  // One triangle over the whole view: corners (-1,-1), (3,-1), (-1,3).
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const picture_fragment_source = R"(
precision mediump float;
uniform sampler2D u_picture;
in vec2 v_uv;
out vec4 o_colour;
void main() {
  o_colour = vec4(texture(u_picture, v_uv).rgb, 1.0);
}
)";

// Attaches the colour (a renderbuffer, or else a texture) and the depth, if any.
void attach(const GlApi& gl, const GlFramebuffer& framebuffer, const GlRenderbuffer* colour,
            const GlTexture* texture, const GlRenderbuffer* depth) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  if (colour)
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour->id());
  else
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id(), 0);
  // A renderbuffer name of 0 leaves the framebuffer without depth, as for a picture that only
  // receives resolved colour.
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                             depth ? depth->id() : 0);
  const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot draw the scene off screen (framebuffer status " +
                             std::to_string(status) + ")");
}

}  // namespace

SceneTarget::SceneTarget(const GlApi& gl)
    : gl_(gl),
      program_(build_program(gl, "scene picture", picture_vertex_source, picture_fragment_source)),
      empty_(gl) {
  gl_.GetIntegerv(GL_MAX_SAMPLES, &max_samples_);
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(gl_.GetUniformLocation(program_.id(), "u_picture"), 0);
}

void SceneTarget::bind(glm::ivec2 size, int samples) {
  // A window with no area still gets a 1x1 buffer. As size_ starts at zero, the first call always
  // makes the buffers.
  size = glm::max(size, glm::ivec2(1));
  // Clamped before the comparison: if 8 samples are asked for and the driver offers 4, samples_
  // holds 4 and later frames match it instead of remaking everything.
  samples = std::clamp(samples, 0, max_samples_);
  if (size != size_ || samples != samples_) make(size, samples);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? drawn_.id() : picture_.id());
}

void SceneTarget::make(glm::ivec2 size, int samples) {
  size_ = size;
  samples_ = samples;
  picture_ = GlFramebuffer(gl_);
  picture_colour_ = GlTexture(gl_);
  picture_depth_ = {};
  drawn_ = {};
  drawn_colour_ = {};
  drawn_depth_ = {};
  gl_.BindTexture(GL_TEXTURE_2D, picture_colour_.id());
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
  // incomplete.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  if (samples > 0) {
    drawn_ = GlFramebuffer(gl_);
    drawn_colour_ = GlRenderbuffer(gl_);
    drawn_depth_ = GlRenderbuffer(gl_);
    storage(gl_, drawn_colour_, samples, GL_RGBA8, size);
    storage(gl_, drawn_depth_, samples, GL_DEPTH_COMPONENT24, size);
    attach(gl_, drawn_, &drawn_colour_, nullptr, &drawn_depth_);
    attach(gl_, picture_, nullptr, &picture_colour_, nullptr);
  } else {
    picture_depth_ = GlRenderbuffer(gl_);
    storage(gl_, picture_depth_, 0, GL_DEPTH_COMPONENT24, size);
    attach(gl_, picture_, nullptr, &picture_colour_, &picture_depth_);
  }
  gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
}

void SceneTarget::show(glm::ivec2 drawable) const {
  if (samples_ > 0) {
    // Resolves between equal rectangles, since OpenGL ES allows no scaling from a multisampled
    // source; the triangle does the stretching.
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.id());
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.id());
    gl_.BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, drawable.x, drawable.y);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  gl_.UseProgram(program_.id());
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, picture_colour_.id());
  // Core profiles refuse to draw without a vertex array bound, even when no attributes are read.
  gl_.BindVertexArray(empty_.id());
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.BindVertexArray(0);
}

double SceneTarget::bytes() const {
  const double pixels = double(size_.x) * double(size_.y);
  // Counts 4 bytes of colour and 4 of depth per sample, plus 4 per pixel for the resolved picture:
  // a million pixels at 4 samples come to 36 MB, against 8 MB without.
  return samples_ > 0 ? pixels * 8.0 * samples_ + pixels * 4.0 : pixels * 8.0;
}

}  // namespace frontend
