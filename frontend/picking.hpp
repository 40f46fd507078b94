#pragma once
// Which shape a tap lands on: a ray from the camera through a screen point, tested against the
// exact surface of every pickable shape.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>

#include "frontend/scene_view.hpp"

namespace frontend {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;  // not necessarily of unit length; hits are measured in its steps
};

// The camera's ray through `point` (pixels from the top-left of a viewport of `viewport`
// pixels). An orthographic camera's rays are parallel and start on its near plane.
Ray screen_ray(const Camera& camera, glm::vec2 point, glm::vec2 viewport);

// How far along the ray the shape's surface is first met, in steps of ray.direction.
std::optional<float> intersect(const ShapeInstance& shape, const Ray& ray);

// The index of the nearest pickable instance under the point, if any.
std::optional<std::size_t> pick_instance(const SceneView& view, glm::vec2 point,
                                         glm::vec2 viewport);

}  // namespace frontend
