/*
 * Finds the shape under a screen point by casting one ray and keeping the smallest hit distance.
 * pick_instance builds the ray with screen_ray and passes it to intersect for each pickable
 * instance. intersect takes the ray into the shape's own space, scales it where needed so that the
 * curved surfaces have radius 1, and combines the parts of the surface with nearer. An empty
 * result means a miss throughout, and distances stay in steps of the world ray's direction, so
 * they compare across shapes.
 */
#include "frontend/picking.hpp"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontend {

namespace {

using Hit = std::optional<float>;

Hit nearer(Hit a, Hit b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// The smaller root of a t^2 + 2 b t + c = 0 that is not behind the ray, and the larger.
bool roots(float a, float b, float c, float& t0, float& t1) {
  // For a tube, a is zero when the ray runs along the axis. It then never crosses the side, and
  // the discs or end spheres give the hit.
  if (std::abs(a) < 1e-12f) return false;
  // b is half the usual linear coefficient, so the factor 4 drops out. From z = -3 towards a unit
  // sphere with direction z = 1: a = 1, b = -3, c = 8, d = 1, and the roots are 2 and 4.
  const float d = b * b - a * c;
  if (d < 0.0f) return false;
  const float s = std::sqrt(d);
  t0 = (-b - s) / a;
  t1 = (-b + s) / a;
  // A negative a, which a steep ray against the cone gives, reverses the order of the roots.
  if (t0 > t1) std::swap(t0, t1);
  return true;
}

// When the ray starts inside the shape, the entry lies behind it and the exit is the hit.
Hit first_ahead(float t0, float t1) {
  if (t0 >= 0.0f) return t0;
  if (t1 >= 0.0f) return t1;
  return std::nullopt;
}

// Intersects the ray's spans between the three pairs of faces: near is the last entry, far the
// first exit, and the box is missed when near passes far.
Hit box(const Ray& r, glm::vec3 half) {
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(r.direction[i]) < 1e-12f) {
      // A ray parallel to these faces is either outside them for its whole length or not limited
      // by them.
      if (std::abs(r.origin[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - r.origin[i]) / r.direction[i];
    float t1 = (half[i] - r.origin[i]) / r.direction[i];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
  }
  if (near > far) return std::nullopt;
  return first_ahead(near, far);
}

// The unit sphere (radius 1 about the origin).
Hit unit_sphere(const Ray& r) {
  float t0, t1;
  if (!roots(glm::dot(r.direction, r.direction), glm::dot(r.origin, r.direction),
             glm::dot(r.origin, r.origin) - 1.0f, t0, t1)) {
    return std::nullopt;
  }
  return first_ahead(t0, t1);
}

// A disc of radius 1 at height y, in coordinates where the radius is 1.
Hit disc(const Ray& r, float y) {
  if (std::abs(r.direction.y) < 1e-12f) return std::nullopt;
  const float t = (y - r.origin.y) / r.direction.y;
  const glm::vec3 p = r.origin + t * r.direction;
  if (t < 0.0f || p.x * p.x + p.z * p.z > 1.0f) return std::nullopt;
  return t;
}

// The side of a cylinder of radius 1 about the y axis between y0 and y1.
Hit tube(const Ray& r, float y0, float y1) {
  const glm::vec2 o(r.origin.x, r.origin.z), d(r.direction.x, r.direction.z);
  float t0, t1;
  if (!roots(glm::dot(d, d), glm::dot(o, d), glm::dot(o, o) - 1.0f, t0, t1)) return std::nullopt;
  Hit hit;
  for (float t : {t0, t1}) {
    // Both crossings are checked, as the first may lie past an end while the second is still
    // between them.
    const float y = r.origin.y + t * r.direction.y;
    if (t >= 0.0f && y >= y0 && y <= y1) hit = nearer(hit, t);
  }
  return hit;
}

// Radius 1 at the base (y = -0.5) narrowing to the tip (y = 0.5).
Hit cone_side(const Ray& r) {
  // x^2 + z^2 = (0.5 - y)^2
  const glm::vec3 o = r.origin, d = r.direction;
  // With k, the squared equation in t has the linear half-term o.x d.x + o.z d.z + k d.y.
  const float k = 0.5f - o.y;
  const float a = d.x * d.x + d.z * d.z - d.y * d.y;
  const float b = o.x * d.x + o.z * d.z + k * d.y;
  const float c = o.x * o.x + o.z * o.z - k * k;
  float t0, t1;
  if (!roots(a, b, c, t0, t1)) return std::nullopt;
  Hit hit;
  for (float t : {t0, t1}) {
    // The squared equation also describes a mirrored cone above the tip, which the height limits
    // cut off.
    const float y = o.y + t * d.y;
    if (t >= 0.0f && y >= -0.5f && y <= 0.5f) hit = nearer(hit, t);
  }
  return hit;
}

// Dividing origin and direction alike leaves t unchanged, so hits need no scaling back.
Ray scaled(const Ray& r, glm::vec3 scale) {
  return {r.origin / scale, r.direction / scale};
}

}  // namespace

Ray screen_ray(const Camera& camera, glm::vec2 point, glm::vec2 viewport) {
  const float aspect = viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
  const float nx = 2.0f * point.x / viewport.x - 1.0f;
  // Screen y runs down and the camera's up runs up, hence the flip: the top-left pixel corner
  // gives nx = -1, ny = 1.
  const float ny = 1.0f - 2.0f * point.y / viewport.y;
  const glm::vec3 origin =
      camera.position + camera.right() * (nx * camera.orthographic_size * aspect) +
      camera.up() * (ny * camera.orthographic_size) + camera.forward() * camera.near_plane;
  return {origin, camera.forward()};
}

std::optional<float> intersect(const ShapeInstance& shape, const Ray& world_ray) {
  // The direction takes w = 0 to escape the translation, and is not normalised, which keeps t in
  // world ray steps.
  const glm::mat4 to_local = glm::inverse(shape.model);
  const Ray r{glm::vec3(to_local * glm::vec4(world_ray.origin, 1.0f)),
              glm::vec3(to_local * glm::vec4(world_ray.direction, 0.0f))};
  const glm::vec3 half = 0.5f * shape.size;
  switch (shape.kind) {
    case ShapeKind::box:
      return box(r, half);
    case ShapeKind::plane:
      // A box without height: entry and exit on y coincide, and near equal to far still counts as
      // a hit.
      return box(r, {half.x, 0.0f, half.z});
    case ShapeKind::sphere:
      return unit_sphere(scaled(r, half));
    case ShapeKind::cylinder: {
      const Ray u = scaled(r, {half.x, 1.0f, half.z});
      return nearer(tube(u, -half.y, half.y), nearer(disc(u, half.y), disc(u, -half.y)));
    }
    case ShapeKind::cone: {
      const Ray u = scaled(r, {half.x, shape.size.y, half.z});
      return nearer(cone_side(u), disc(u, -0.5f));
    }
    case ShapeKind::capsule: {
      // Round ends take the smaller horizontal radius, as the renderer draws them.
      const float radius = 0.5f * std::min(shape.size.x, shape.size.z);
      // Half the straight part. A capsule of size (2, 6, 2) has radius 1 and reach 2: a tube from
      // -2 to 2 with spheres centred at both ends, up to y = 3. With reach 0 both spheres
      // coincide.
      const float reach = std::max(half.y - radius, 0.0f);
      const Ray u = scaled(r, {half.x, radius, half.z});
      const float end = reach / radius;
      const auto end_sphere = [&](float y) {
        return unit_sphere({u.origin - glm::vec3(0.0f, y, 0.0f), u.direction});
      };
      return nearer(tube(u, -end, end), nearer(end_sphere(end), end_sphere(-end)));
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> pick_instance(const SceneView& view, glm::vec2 point,
                                         glm::vec2 viewport) {
  const Ray ray = screen_ray(view.camera, point, viewport);
  std::optional<std::size_t> best;
  float best_t = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < view.instances.size(); ++i) {
    const ShapeInstance& shape = view.instances[i];
    if (!shape.pickable) continue;
    // The strict comparison keeps the earlier instance when two are equally near.
    if (const Hit t = intersect(shape, ray); t && *t < best_t) {
      best_t = *t;
      best = i;
    }
  }
  return best;
}

}  // namespace frontend
