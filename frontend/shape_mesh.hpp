#pragma once
// The procedural mesh of each shape kind, at unit size (extents 1 along every axis, centred).
// Triangles face outwards by the right-hand rule of their corners' order.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "frontend/scene_view.hpp"

namespace frontend {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  // Capsule ends: +1 for the top half, -1 for the bottom half, which the vertex shader moves
  // apart by the capsule's length so the ends stay round at any size; 0 for every other shape.
  float stretch = 0.0f;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// Fine meshes for shapes drawn large; coarse ones, with half the segments around, for shapes a
// few dozen pixels across, where the difference is under a pixel.
enum class MeshDetail : std::uint8_t { fine, coarse };
inline constexpr int mesh_detail_count = 2;

Mesh make_shape_mesh(ShapeKind kind, MeshDetail detail = MeshDetail::fine);

}  // namespace frontend
