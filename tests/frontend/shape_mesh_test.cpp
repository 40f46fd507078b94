#include "frontend/shape_mesh.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <ostream>
#include <tuple>

namespace frontend {

// The parameters by name, so that a test's name is the same in every build.
void PrintTo(ShapeKind kind, std::ostream* os) {
  static constexpr const char* names[] = {"box", "cylinder", "sphere", "capsule", "cone", "plane"};
  *os << names[static_cast<int>(kind)];
}
void PrintTo(MeshDetail detail, std::ostream* os) {
  *os << (detail == MeshDetail::fine ? "fine" : "coarse");
}

}  // namespace frontend

using frontend::make_shape_mesh;
using frontend::MeshDetail;
using frontend::ShapeKind;

namespace {

// Every kind at either detail.
class ShapeMeshTest : public ::testing::TestWithParam<std::tuple<ShapeKind, MeshDetail>> {
 protected:
  static ShapeKind kind() { return std::get<0>(GetParam()); }
  static frontend::Mesh mesh() { return make_shape_mesh(kind(), std::get<1>(GetParam())); }
};

// Every triangle must face the way its normals point (the renderer culls by winding) and every
// normal must point out of the shape (the light would shade it inside out otherwise).
TEST_P(ShapeMeshTest, FacesOutwardsWithinUnitExtents) {
  const auto mesh = this->mesh();
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // Capsule halves are drawn pulled apart; judge them so.
  const auto at = [&](std::uint16_t i) {
    const auto& v = mesh.vertices[i];
    return v.position + glm::vec3(0.0f, 0.5f * v.stretch, 0.0f);
  };
  for (const auto& v : mesh.vertices) {
    EXPECT_LE(glm::abs(v.position.x), 0.5f + 1e-5f);
    EXPECT_LE(glm::abs(v.position.y), 0.5f + 1e-5f);
    EXPECT_LE(glm::abs(v.position.z), 0.5f + 1e-5f);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const std::uint16_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    ASSERT_LT(std::max({a, b, c}), mesh.vertices.size());
    const glm::vec3 face = glm::cross(at(b) - at(a), at(c) - at(a));
    const glm::vec3 centre = (at(a) + at(b) + at(c)) / 3.0f;
    for (std::uint16_t i : {a, b, c}) {
      EXPECT_GT(glm::dot(face, mesh.vertices[i].normal), 0.0f) << "triangle " << t / 3;
    }
    if (kind() != ShapeKind::plane) {
      EXPECT_GT(glm::dot(face, centre), 0.0f) << "triangle " << t / 3 << " faces inwards";
    } else {
      EXPECT_GT(face.y, 0.0f);
    }
  }
}

TEST_P(ShapeMeshTest, OnlyCapsulesStretch) {
  const auto mesh = this->mesh();
  bool stretches = false;
  for (const auto& v : mesh.vertices) stretches |= v.stretch != 0.0f;
  EXPECT_EQ(stretches, kind() == ShapeKind::capsule);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ShapeMeshTest,
    ::testing::Combine(::testing::Values(ShapeKind::box, ShapeKind::cylinder, ShapeKind::sphere,
                                         ShapeKind::capsule, ShapeKind::cone, ShapeKind::plane),
                       ::testing::Values(MeshDetail::fine, MeshDetail::coarse)));

}  // namespace
