#pragma once
// The sun's shadows: a depth picture of the scene seen from the light, fitted to the part of
// the ground the camera shows, which the shape shader compares against.

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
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

// A rectangle of a shadow map's texels, from min up to max (not included); empty when max is
// not above min.
struct TexelArea {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // The smallest area that holds both.
  TexelArea joined(const TexelArea& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
};

class ShadowMap {
 public:
  ShadowMap(const GlApi& gl, int size);

  int size() const { return size_; }
  GLuint texture() const { return depth_.id(); }
  // Four bytes a texel, as drivers keep 24-bit depth.
  double bytes() const { return double(size_) * double(size_) * 4.0; }
  // Binds the map as the target of a depth-only pass over the area (cut to the map; the whole
  // map if none is given), which is cleared and which the pass's drawing keeps to until
  // end_pass.
  void begin_pass() const { begin_pass({glm::ivec2(0), glm::ivec2(size_)}); }
  void begin_pass(const TexelArea& area) const;
  void end_pass() const;

 private:
  const GlApi& gl_;
  int size_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
};

}  // namespace frontend
