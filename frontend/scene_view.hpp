#pragma once
// What the scene renderer draws: plain values that the engine's scene is flattened into each
// frame. The world is the scene files' own: +Y is up, and a camera or object looks along its
// local +Z with +X to its right. Lengths are world units (about a centimetre each).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

enum class ShapeKind : std::uint8_t { box, cylinder, sphere, capsule, cone, plane };
inline constexpr int shape_kind_count = 6;

// Procedural surface patterns, drawn in the shape's texture coordinates.
enum class Pattern : std::uint8_t {
  none,
  stripes,  // conveyor belts: bars across v
  waves,    // water
  dashes,   // roads: a dashed centre line along v
  checker,  // floor tiles: two shades in squares of one repeat
  grass,    // lawns: soft mottling
};

struct ShapeInstance {
  ShapeKind kind = ShapeKind::box;
  // Position and rotation (and at most a uniform scale) of the object; its extents come
  // from `size`.
  glm::mat4 model{1.0f};
  // Full extents along local x, y, z of the shape, centred on the object's origin. A plane
  // lies in local xz and ignores y; a capsule's ends are round with the smaller of x and z.
  glm::vec3 size{100.0f};
  glm::vec4 colour{1.0f};  // 0..1 display colour; shapes are drawn opaque
  Pattern pattern = Pattern::none;
  glm::vec2 uv_tiling{1.0f};  // pattern repeats across the shape
  glm::vec2 uv_offset{0.0f};  // scrolled by the game to move belts and water
  bool pickable = true;       // taps pass through shapes that take none
};

struct WorldLabel {
  glm::vec3 position{0.0f};  // centre of the text
  std::string text;          // UTF-8
  float size = 40.0f;        // height of a line in world units
  glm::vec4 colour{1.0f};
  // A billboard faces the camera; otherwise the text lies in the xy plane of `rotation`
  // (the identity reads along +X, upright, seen from -Z).
  bool billboard = true;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool bold = true;
  glm::vec4 outline_colour{0.0f, 0.0f, 0.0f, 0.6f};
};

struct Camera {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float orthographic_size = 1200.0f;  // half the height of the view in world units
  float near_plane = 1.0f;
  float far_plane = 10000.0f;

  glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
  glm::vec3 right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }
};

struct Lighting {
  glm::vec3 direction = glm::normalize(glm::vec3(0.7f, -1.0f, 0.2f));  // where light travels
  glm::vec3 colour{1.0f, 0.96f, 0.88f};
  glm::vec3 sky_ambient{0.56f, 0.59f, 0.66f};     // light on faces turned up
  glm::vec3 ground_ambient{0.42f, 0.39f, 0.36f};  // bounce on faces turned down
};

struct SceneView {
  Camera camera;
  Lighting light;
  // The ground under the whole factory: a plane at this height that takes the shadows; the
  // scene's own floors lie on it.
  glm::vec4 ground{0.49f, 0.71f, 0.42f, 1.0f};
  float ground_height = 0.0f;
  std::vector<ShapeInstance> instances;
  std::vector<WorldLabel> labels;
};

// World to clip space for a camera and a viewport aspect (width / height).
glm::mat4 view_matrix(const Camera& camera);
glm::mat4 projection_matrix(const Camera& camera, float aspect);
// Where a world point is drawn in a viewport of `viewport` pixels (from its top-left), and its
// depth from 0 (near plane) to 1 (far plane); outside that range the camera does not see it.
glm::vec3 screen_point(const Camera& camera, const glm::vec3& world, glm::vec2 viewport);

}  // namespace frontend
