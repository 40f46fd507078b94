#pragma once
// Flat shapes as signed distances (negative inside, in pixels), from which the program paints
// its pictures: the interface's own icons and the UI package's.

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace frontend {

using Distance = std::function<float(glm::vec2)>;

Distance circle(glm::vec2 centre, float radius);
// An approximation that is exact on the axes and good enough for an anti-aliased edge.
Distance ellipse(glm::vec2 centre, glm::vec2 radii);
Distance ring(glm::vec2 centre, float radius, float width);
// A box of half extents `half` with rounded corners, turned by `angle` radians.
Distance box(glm::vec2 centre, glm::vec2 half, float radius = 0.0f, float angle = 0.0f);
Distance stroke(std::vector<glm::vec2> points, float width);
// Any simple polygon, by the even-odd rule.
Distance polygon(std::vector<glm::vec2> corners);
// Corners of a star with its first point straight up.
std::vector<glm::vec2> star_points(glm::vec2 centre, float outer, float inner, int points);

// How much of a pixel a shape covers, from its distance at the pixel's centre.
float coverage(float distance);

}  // namespace frontend
