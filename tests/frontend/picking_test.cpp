#include "frontend/picking.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using frontend::Camera;
using frontend::pick_instance;
using frontend::SceneView;
using frontend::screen_ray;
using frontend::ShapeInstance;
using frontend::ShapeKind;

namespace {

// A camera straight above the origin looking down, 200 units across a 100 x 100 viewport:
// each pixel is 2 world units, pixel (50, 50) is above the origin, +X is to the right.
Camera top_down() {
  Camera c;
  c.position = {0, 1000, 0};
  c.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  c.orthographic_size = 100.0f;
  c.near_plane = 1.0f;
  c.far_plane = 5000.0f;
  return c;
}

glm::vec2 pixel_above(float x, float z) {
  return {50.0f + x / 2.0f, 50.0f - z / 2.0f};
}

ShapeInstance shape(ShapeKind kind, glm::vec3 at, glm::vec3 size, float yaw_degrees = 0.0f) {
  ShapeInstance s;
  s.kind = kind;
  s.model = glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(yaw_degrees),
                        glm::vec3(0, 1, 0));
  s.size = size;
  return s;
}

TEST(PickingTest, ScreenRaysRunAlongTheCameraFromItsNearPlane) {
  const Camera c = top_down();
  const auto centre = screen_ray(c, {50, 50}, {100, 100});
  EXPECT_NEAR(centre.origin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.origin.y, 999.0f, 1e-3f);
  EXPECT_NEAR(centre.direction.y, -1.0f, 1e-5f);
  // Top-right pixel corner: +X right, and up on screen is +Z for this camera.
  const auto corner = screen_ray(c, {100, 0}, {100, 100});
  EXPECT_NEAR(corner.origin.x, 100.0f, 1e-3f);
  EXPECT_NEAR(corner.origin.z, 100.0f, 1e-3f);
  // A wide viewport shows more to the sides, not less above.
  const auto wide = screen_ray(c, {200, 0}, {200, 100});
  EXPECT_NEAR(wide.origin.x, 200.0f, 1e-3f);
  EXPECT_NEAR(wide.origin.z, 100.0f, 1e-3f);
}

// Each shape is 60 wide at the origin; the corner point (26, 26) lies inside a box's outline
// but outside every round one's.
TEST(PickingTest, HitsFollowEachShapesOwnOutline) {
  struct Case {
    ShapeKind kind;
    glm::vec3 size;
    bool centre_hit;
    bool corner_hit;
  };
  const Case cases[] = {
      {ShapeKind::box, {60, 40, 60}, true, true},
      {ShapeKind::plane, {60, 0, 60}, true, true},
      {ShapeKind::sphere, {60, 60, 60}, true, false},
      {ShapeKind::cylinder, {60, 80, 60}, true, false},
      {ShapeKind::cone, {60, 80, 60}, true, false},
      {ShapeKind::capsule, {60, 200, 60}, true, false},
  };
  for (const Case& c : cases) {
    SceneView view;
    view.camera = top_down();
    view.instances.push_back(shape(c.kind, {0, 0, 0}, c.size));
    EXPECT_EQ(pick_instance(view, pixel_above(0, 0), {100, 100}).has_value(), c.centre_hit)
        << int(c.kind);
    EXPECT_EQ(pick_instance(view, pixel_above(26, 26), {100, 100}).has_value(), c.corner_hit)
        << int(c.kind);
    EXPECT_FALSE(pick_instance(view, pixel_above(40, 0), {100, 100})) << int(c.kind);
  }
}

TEST(PickingTest, ShapesAreTestedWhereTheirModelPutsThem) {
  SceneView view;
  view.camera = top_down();
  // A long box turned a quarter: it now runs along X.
  view.instances.push_back(shape(ShapeKind::box, {40, 0, 0}, {10, 10, 100}, 90.0f));
  EXPECT_TRUE(pick_instance(view, pixel_above(80, 0), {100, 100}));
  EXPECT_FALSE(pick_instance(view, pixel_above(40, 40), {100, 100}));
}

TEST(PickingTest, CapsuleEndsAreRoundAtAnyLength) {
  SceneView view;
  // Seen from the side: a camera on -Z looking along +Z.
  view.camera.position = {0, 0, -1000};
  view.camera.orthographic_size = 100.0f;
  view.instances.push_back(shape(ShapeKind::capsule, {0, 0, 0}, {40, 160, 40}));
  const auto at = [](float x, float y) { return glm::vec2(50.0f + x / 2.0f, 50.0f - y / 2.0f); };
  EXPECT_TRUE(pick_instance(view, at(18, 50), {100, 100}));   // the straight middle
  EXPECT_TRUE(pick_instance(view, at(0, 79), {100, 100}));    // the tip
  EXPECT_FALSE(pick_instance(view, at(18, 76), {100, 100}));  // beside the round end
}

TEST(PickingTest, NearestPickableShapeWins) {
  SceneView view;
  view.camera = top_down();
  view.instances.push_back(shape(ShapeKind::box, {0, 0, 0}, {100, 20, 100}));    // floor
  view.instances.push_back(shape(ShapeKind::sphere, {0, 60, 0}, {30, 30, 30}));  // above it
  view.instances.push_back(shape(ShapeKind::box, {0, 200, 0}, {40, 4, 40}));     // a roof
  view.instances[2].pickable = false;
  EXPECT_EQ(pick_instance(view, pixel_above(0, 0), {100, 100}), 1u);
  EXPECT_EQ(pick_instance(view, pixel_above(30, 30), {100, 100}), 0u);
  EXPECT_FALSE(pick_instance(view, pixel_above(90, 90), {100, 100}));
}

TEST(PickingTest, ShapesBehindTheNearPlaneAreNotHit) {
  SceneView view;
  view.camera = top_down();
  view.instances.push_back(shape(ShapeKind::box, {0, 1200, 0}, {50, 50, 50}));  // above the camera
  EXPECT_FALSE(pick_instance(view, pixel_above(0, 0), {100, 100}));
}

}  // namespace
