#include "frontend/shape_mesh.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace frontend {

namespace {

// Segments around a round shape, and latitude rings in a sphere's and a capsule's half.
struct Roundness {
  int segments;
  int sphere_rings;
  int capsule_rings;
};

Roundness roundness(MeshDetail detail) {
  return detail == MeshDetail::fine ? Roundness{24, 8, 6} : Roundness{12, 4, 3};
}

class MeshBuilder {
 public:
  std::uint16_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, float stretch = 0.0f) {
    mesh_.vertices.push_back({position, glm::normalize(normal), uv, stretch});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
  }

  // Orders the corners so that the triangle faces the way its vertex normals point; the
  // generators below then need not care about winding. Degenerate triangles are dropped,
  // judged with capsule halves pulled apart (their joining band is flat at unit size).
  void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = mesh_.vertices;
    const auto at = [&](std::uint16_t i) {
      return v[i].position + glm::vec3(0.0f, 0.5f * v[i].stretch, 0.0f);
    };
    const glm::vec3 face = glm::cross(at(b) - at(a), at(c) - at(a));
    if (glm::dot(face, face) < 1e-12f) return;
    const glm::vec3 normals = v[a].normal + v[b].normal + v[c].normal;
    if (glm::dot(face, normals) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A flat rectangle facing `n`, centred at `centre`, spanning `u` and `v` (full edges, along
  // which the texture's u and v run).
  void face(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 n) {
    const glm::vec3 o = centre - 0.5f * u - 0.5f * v;
    quad(vertex(o, n, {0, 0}), vertex(o + u, n, {1, 0}), vertex(o + u + v, n, {1, 1}),
         vertex(o + v, n, {0, 1}));
  }

  Mesh take() { return std::move(mesh_); }

 private:
  Mesh mesh_;
};

glm::vec3 around(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Mesh box() {
  MeshBuilder b;
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  b.face(0.5f * y, x, z, y);  // top: u along x, v along z, as belts and roads expect
  b.face(-0.5f * y, x, -z, -y);
  b.face(0.5f * z, -x, y, z);  // sides: v runs up
  b.face(-0.5f * z, x, y, -z);
  b.face(0.5f * x, z, y, x);
  b.face(-0.5f * x, -z, y, -x);
  return b.take();
}

Mesh plane() {
  MeshBuilder b;
  b.face({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  return b.take();
}

// A disc at height y facing `up` (+1 or -1).
void cap(MeshBuilder& b, float y, float up, int segments) {
  const glm::vec3 n(0, up, 0);
  const auto centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
  std::uint16_t previous = 0;
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * i / segments;
    const glm::vec3 p = around(a, 0.5f, y);
    const auto current = b.vertex(p, n, {p.x + 0.5f, p.z + 0.5f});
    if (i > 0) b.triangle(centre, previous, current);
    previous = current;
  }
}

Mesh cylinder(int segments) {
  MeshBuilder b;
  std::uint16_t previous_bottom = 0, previous_top = 0;
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / segments;
    const float a = glm::two_pi<float>() * t;
    const glm::vec3 n = around(a, 1.0f, 0.0f);
    const auto bottom = b.vertex(around(a, 0.5f, -0.5f), n, {t, 0});
    const auto top = b.vertex(around(a, 0.5f, 0.5f), n, {t, 1});
    if (i > 0) b.quad(previous_bottom, bottom, top, previous_top);
    previous_bottom = bottom;
    previous_top = top;
  }
  cap(b, 0.5f, 1.0f, segments);
  cap(b, -0.5f, -1.0f, segments);
  return b.take();
}

// Latitude rings from the south pole to the north; a capsule repeats the equator so that its
// two halves can move apart.
Mesh round_body(bool capsule, const Roundness& round) {
  MeshBuilder b;
  const int half_rings = capsule ? round.capsule_rings : round.sphere_rings;
  const int segments = round.segments;
  std::vector<std::uint16_t> previous_ring, ring;
  int ring_count = 0;
  for (int half = 0; half < 2; ++half) {
    const float stretch = capsule ? (half == 0 ? -1.0f : 1.0f) : 0.0f;
    for (int r = 0; r <= half_rings; ++r) {
      if (half == 1 && r == 0 && !capsule) continue;  // a sphere shares its equator
      const float latitude = glm::half_pi<float>() *
                             (half == 0 ? float(r) / half_rings - 1.0f : float(r) / half_rings);
      const float v = (latitude + glm::half_pi<float>()) / glm::pi<float>();
      ring.clear();
      for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        const glm::vec3 n =
            around(glm::two_pi<float>() * t, std::cos(latitude), std::sin(latitude));
        ring.push_back(b.vertex(0.5f * n, n, {t, v}, stretch));
      }
      if (ring_count++ > 0) {
        for (int i = 0; i < segments; ++i) {
          b.quad(previous_ring[i], previous_ring[i + 1], ring[i + 1], ring[i]);
        }
      }
      std::swap(previous_ring, ring);
    }
  }
  return b.take();
}

Mesh cone(int segments) {
  MeshBuilder b;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float lean = 0.5f;
  std::uint16_t previous_base = 0;
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / segments;
    const float a = glm::two_pi<float>() * t;
    const auto base = b.vertex(around(a, 0.5f, -0.5f), around(a, 1.0f, lean), {t, 0});
    if (i > 0) {
      const float mid = glm::two_pi<float>() * (t - 0.5f / segments);
      const auto tip = b.vertex({0, 0.5f, 0}, around(mid, 1.0f, lean), {t, 1});
      b.triangle(previous_base, base, tip);
    }
    previous_base = base;
  }
  cap(b, -0.5f, -1.0f, segments);
  return b.take();
}

}  // namespace

Mesh make_shape_mesh(ShapeKind kind, MeshDetail detail) {
  const Roundness round = roundness(detail);
  switch (kind) {
    case ShapeKind::box:
      return box();
    case ShapeKind::cylinder:
      return cylinder(round.segments);
    case ShapeKind::sphere:
      return round_body(false, round);
    case ShapeKind::capsule:
      return round_body(true, round);
    case ShapeKind::cone:
      return cone(round.segments);
    case ShapeKind::plane:
      return plane();
  }
  return box();
}

}  // namespace frontend
