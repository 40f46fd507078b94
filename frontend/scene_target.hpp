#pragma once
// Where the scene is drawn before it is shown: colour and depth buffers of the scene's own
// size (multisampled when asked), then stretched over the window's framebuffer by a triangle
// that covers it (a software renderer shares a draw among its threads, where a blit may take
// one), over which the interface is drawn at the window's full resolution. Remade only when
// the size or the samples change.

#include <glm/vec2.hpp>

#include "frontend/gl_objects.hpp"

namespace frontend {

class SceneTarget {
 public:
  explicit SceneTarget(const GlApi& gl);

  // Binds the buffers for the scene's drawing, made anew when the size or the samples differ
  // from the last frame's. Samples are held to what the driver offers.
  void bind(glm::ivec2 size, int samples);
  // Resolves the samples and stretches the picture over the window's framebuffer, which stays
  // bound.
  void show(glm::ivec2 drawable) const;

  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }
  // The buffers' memory on the GPU.
  double bytes() const;

 private:
  void make(glm::ivec2 size, int samples);

  const GlApi& gl_;
  int max_samples_ = 0;
  glm::ivec2 size_{0};
  int samples_ = 0;
  GlProgram program_;
  GlVertexArray empty_;  // the triangle's corners come from the vertex index
  // The picture shown; with samples, `drawn` holds them and is resolved into it.
  GlFramebuffer picture_;
  GlTexture picture_colour_;
  GlRenderbuffer picture_depth_;
  GlFramebuffer drawn_;
  GlRenderbuffer drawn_colour_, drawn_depth_;
};

}  // namespace frontend
