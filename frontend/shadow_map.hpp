#pragma once
// The sun's shadows: a depth picture of the scene seen from the light, fitted to the part of
// the ground the camera shows, which the shape shader compares against.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "frontend/gl_objects.hpp"
#include "frontend/scene_view.hpp"

namespace frontend {

struct GroundFootprint {
  glm::vec3 min;  // bounds of what the camera sees between the ground and `height` above it
  glm::vec3 max;
};

GroundFootprint camera_footprint(const Camera& camera, float aspect, float ground, float height);

struct LightFrame {
  glm::mat4 view_projection;  // world to the light's clip space
  float texel;                // world units a shadow-map texel covers
};

// The light's view, covering the footprint and everything that could cast onto it, with its
// texels fixed in the world so that shadow edges do not crawl as the camera moves.
LightFrame light_frame(const GroundFootprint& footprint, glm::vec3 light_direction, int map_size);

class ShadowMap {
 public:
  ShadowMap(const GlApi& gl, int size);

  int size() const { return size_; }
  GLuint texture() const { return depth_.id(); }
  // Binds the map as the target of the depth-only pass.
  void begin_pass() const;

 private:
  const GlApi& gl_;
  int size_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
};

}  // namespace frontend
