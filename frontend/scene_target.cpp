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

void attach(const GlApi& gl, const GlFramebuffer& framebuffer, const GlRenderbuffer& colour,
            const GlRenderbuffer* depth) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.id());
  gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                             depth ? depth->id() : 0);
  const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot draw the scene off screen (framebuffer status " +
                             std::to_string(status) + ")");
}

}  // namespace

SceneTarget::SceneTarget(const GlApi& gl) : gl_(gl) {
  gl_.GetIntegerv(GL_MAX_SAMPLES, &max_samples_);
}

void SceneTarget::bind(glm::ivec2 size, int samples) {
  size = glm::max(size, glm::ivec2(1));
  samples = std::clamp(samples, 0, max_samples_);
  if (size != size_ || samples != samples_) make(size, samples);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? drawn_.id() : picture_.id());
}

void SceneTarget::make(glm::ivec2 size, int samples) {
  size_ = size;
  samples_ = samples;
  picture_ = GlFramebuffer(gl_);
  picture_colour_ = GlRenderbuffer(gl_);
  picture_depth_ = {};
  drawn_ = {};
  drawn_colour_ = {};
  drawn_depth_ = {};
  storage(gl_, picture_colour_, 0, GL_RGBA8, size);
  if (samples > 0) {
    drawn_ = GlFramebuffer(gl_);
    drawn_colour_ = GlRenderbuffer(gl_);
    drawn_depth_ = GlRenderbuffer(gl_);
    storage(gl_, drawn_colour_, samples, GL_RGBA8, size);
    storage(gl_, drawn_depth_, samples, GL_DEPTH_COMPONENT24, size);
    attach(gl_, drawn_, drawn_colour_, &drawn_depth_);
    attach(gl_, picture_, picture_colour_, nullptr);
  } else {
    picture_depth_ = GlRenderbuffer(gl_);
    storage(gl_, picture_depth_, 0, GL_DEPTH_COMPONENT24, size);
    attach(gl_, picture_, picture_colour_, &picture_depth_);
  }
  gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
}

void SceneTarget::show(glm::ivec2 drawable) const {
  if (samples_ > 0) {
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.id());
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.id());
    gl_.BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
  }
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, picture_.id());
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, drawable.x, drawable.y, GL_COLOR_BUFFER_BIT,
                      size_ == drawable ? GL_NEAREST : GL_LINEAR);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

double SceneTarget::bytes() const {
  const double pixels = double(size_.x) * double(size_.y);
  return samples_ > 0 ? pixels * 8.0 * samples_ + pixels * 4.0 : pixels * 8.0;
}

}  // namespace frontend
