/*
 * Checks the light's view for shadows against the ground a tilted orthographic camera sees. Both
 * tests turn the camera into a ground footprint and fit a light frame around it. One casts rays
 * back through the screen to see that what they hit lies inside the light's view; the other moves
 * the camera and compares where a fixed world point lands in the map.
 */
#include "frontend/shadow_map.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "frontend/picking.hpp"

using namespace frontend;

namespace {

Camera slanted() {
  Camera c;
  c.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
               glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
  // Backing off 4000 along the view direction keeps (935, 0, 400) at the centre of the view.
  c.position = glm::vec3(935, 0, 400) - c.forward() * 4000.0f;
  c.orthographic_size = 1200.0f;
  c.near_plane = 10.0f;
  c.far_plane = 9000.0f;
  return c;
}

// Everything the camera shows of the ground, up to the caster height, is inside the light's
// view, and the texel size is the view's width over the map's.
TEST(ShadowMapTest, LightViewCoversWhatTheCameraSees) {
  const Camera camera = slanted();
  const float aspect = 450.0f / 975.0f;
  const GroundFootprint f = camera_footprint(camera, aspect, 0.0f, 400.0f);
  const LightFrame light = light_frame(f, glm::normalize(glm::vec3(0.7f, -1.0f, 0.2f)), 2048);
  // Screen points are in units of the view's height, so x runs from 0 to aspect: two opposite
  // corners and the middle.
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(aspect, 1), glm::vec2(0.5f * aspect, 0.5f)}) {
    const Ray ray = screen_ray(camera, p, {aspect, 1.0f});
    for (float y : {0.0f, 400.0f}) {
      // Solves origin.y + t * direction.y = y for t, which needs a ray that is not level; the
      // camera's tilt sees to that.
      const glm::vec3 hit = ray.origin + ray.direction * ((y - ray.origin.y) / ray.direction.y);
      EXPECT_GE(hit.x, f.min.x - 1e-2f);
      EXPECT_LE(hit.z, f.max.z + 1e-2f);
      const glm::vec4 clip = light.view_projection * glm::vec4(hit, 1.0f);
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(clip[i], -1.0f) << i;
        EXPECT_LE(clip[i], 1.0f) << i;
      }
    }
  }
  // A rotation keeps lengths, so the matrix's first row has length 2 / width whatever way the
  // light points.
  const float width =
      2.0f / glm::length(glm::vec3(light.view_projection[0][0], light.view_projection[1][0],
                                   light.view_projection[2][0]));
  EXPECT_NEAR(light.texel, width / 2048.0f, 1e-3f);
}

// The light's texel grid stays put as the camera slides, so shadow edges do not shimmer.
TEST(ShadowMapTest, TexelGridIsFixedInTheWorld) {
  Camera camera = slanted();
  const glm::vec3 d = glm::normalize(glm::vec3(0.7f, -1.0f, 0.2f));
  const float aspect = 0.5f;
  const LightFrame a = light_frame(camera_footprint(camera, aspect, 0, 400), d, 1024);
  camera.position.x += 37.3f;
  const LightFrame b = light_frame(camera_footprint(camera, aspect, 0, 400), d, 1024);
  // Shifts can be counted in texels only if both frames use the same texel size.
  ASSERT_FLOAT_EQ(a.texel, b.texel);
  const glm::vec3 point(900, 0, 500);
  // Clip space is 2 wide and the map 1024 texels, so 512 turns clip units into texels.
  const glm::vec2 ta = glm::vec2(a.view_projection * glm::vec4(point, 1)) * 512.0f;
  const glm::vec2 tb = glm::vec2(b.view_projection * glm::vec4(point, 1)) * 512.0f;
  const glm::vec2 shift = ta - tb;
  EXPECT_NEAR(shift.x, std::round(shift.x), 1e-2f);
  EXPECT_NEAR(shift.y, std::round(shift.y), 1e-2f);
}

}  // namespace
