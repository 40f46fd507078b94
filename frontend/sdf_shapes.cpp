/*
 * Builds closures that map a point to its signed distance from a shape's edge, with the parameters
 * captured by value so that a closure can outlive its maker's arguments. The corners from
 * star_points() suit polygon(), and coverage() turns a distance into a ramp one pixel wide across
 * the edge.
 */
#include "frontend/sdf_shapes.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace frontend {

using glm::vec2;

Distance circle(vec2 c, float r) {
  return [=](vec2 p) { return glm::length(p - c) - r; };
}

Distance ellipse(vec2 c, vec2 radii) {
  const vec2 r = glm::max(radii, vec2(1e-3f));
  return [=](vec2 p) {
    const vec2 d = p - c;
    const float k0 = glm::length(d / r);
    const float k1 = glm::length(d / (r * r));
    // At the centre both lengths are 0, so the quotient gives way to the smaller radius, negated.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
  };
}

Distance ring(vec2 c, float r, float width) {
  return [=](vec2 p) { return std::abs(glm::length(p - c) - r) - 0.5f * width; };
}

Distance box(vec2 c, vec2 half, float radius, float angle) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  return [=](vec2 p) {
    vec2 d = p - c;
    d = {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
    // Adding the radius here and subtracting it below keeps the rounding within `half`: with
    // half.x 10 and radius 2, a point 13 along x gives 5 - 2 = 3.
    const vec2 q = glm::abs(d) - half + radius;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Distance stroke(std::vector<vec2> points, float width) {
  return [=](vec2 p) {
    float best = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const vec2 a = points[i - 1], ab = points[i] - a;
      const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      best = std::min(best, glm::length(p - a - t * ab));
    }
    return best - 0.5f * width;
  };
}

Distance polygon(std::vector<vec2> v) {
  return [=](vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const vec2 e = v[j] - v[i], w = p - v[i];
      const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Including only one end of each edge's y range makes a corner shared by two edges count
      // once.
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

std::vector<vec2> star_points(vec2 c, float outer, float inner, int points) {
  std::vector<vec2> v;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at -90 degrees, which is up where y grows downwards; five points step by 36 degrees.
    const float a = glm::pi<float>() * i / points - glm::half_pi<float>();
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return v;
}

float coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace frontend
