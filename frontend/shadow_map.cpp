#include "frontend/shadow_map.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frontend/picking.hpp"

namespace frontend {

namespace {

// How far beyond the footprint, towards the light, casters are still drawn.
constexpr float caster_reach = 4000.0f;

}  // namespace

GroundFootprint camera_footprint(const Camera& camera, float aspect, float ground, float height) {
  GroundFootprint f{glm::vec3(1e30f), glm::vec3(-1e30f)};
  const glm::vec2 viewport(aspect, 1.0f);
  const float reach = camera.far_plane - camera.near_plane;
  for (glm::vec2 corner :
       {glm::vec2(0, 0), glm::vec2(aspect, 0), glm::vec2(0, 1), glm::vec2(aspect, 1)}) {
    const Ray ray = screen_ray(camera, corner, viewport);
    for (float y : {ground, ground + height}) {
      // Where the corner's ray meets that height, or the far plane if it never does.
      float t = reach;
      if (std::abs(ray.direction.y) > 1e-6f)
        t = std::clamp((y - ray.origin.y) / ray.direction.y, 0.0f, reach);
      const glm::vec3 p = ray.origin + t * ray.direction;
      f.min = glm::min(f.min, p);
      f.max = glm::max(f.max, p);
    }
  }
  return f;
}

LightFrame light_frame(const GroundFootprint& footprint, glm::vec3 light_direction, int map_size) {
  const glm::vec3 d = glm::normalize(light_direction);
  const glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The view is placed by direction only; its translation comes from the snapped bounds.
  const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), d, up);
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? footprint.max.x : footprint.min.x,
                           (i & 2) ? footprint.max.y : footprint.min.y,
                           (i & 4) ? footprint.max.z : footprint.min.z);
    const glm::vec3 p = glm::vec3(view * glm::vec4(corner, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // A square of a size rounded up, with its corner on the texel grid.
  const float extent = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) / 256.0f) * 256.0f;
  const float texel = extent / float(map_size);
  const glm::vec2 centre = 0.5f * (glm::vec2(lo) + glm::vec2(hi));
  const glm::vec2 start = glm::floor((centre - 0.5f * extent) / texel) * texel;
  // Eye space looks down -z: the near plane is the highest z, pushed towards the light.
  const glm::mat4 projection = glm::ortho(start.x, start.x + extent, start.y, start.y + extent,
                                          -hi.z - caster_reach, -lo.z + 1.0f);
  return {projection * view, texel};
}

ShadowMap::ShadowMap(const GlApi& gl, int size)
    : gl_(gl), size_(size), depth_(gl), framebuffer_(gl) {
  gl_.BindTexture(GL_TEXTURE_2D, depth_.id());
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison gives each lookup a smoothed result.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
  const GLenum none = GL_NONE;
  gl_.DrawBuffers(1, &none);
  gl_.ReadBuffer(GL_NONE);
  const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the driver cannot render shadow maps (framebuffer status " +
                             std::to_string(status) + ")");
  }
}

void ShadowMap::begin_pass(const TexelArea& area) const {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  gl_.Viewport(0, 0, size_, size_);
  gl_.DepthMask(GL_TRUE);
  const glm::ivec2 lo = glm::clamp(area.min, 0, size_);
  const glm::ivec2 hi = glm::max(glm::clamp(area.max, 0, size_), lo);
  gl_.Enable(GL_SCISSOR_TEST);
  gl_.Scissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  if (hi.x > lo.x && hi.y > lo.y) gl_.Clear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end_pass() const {
  gl_.Disable(GL_SCISSOR_TEST);
}

}  // namespace frontend
