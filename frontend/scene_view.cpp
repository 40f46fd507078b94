#include "frontend/scene_view.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

glm::mat4 view_matrix(const Camera& camera) {
  // GL's eye space looks down -Z, so the camera's forward becomes -Z there. This mirrors the
  // scene's left-handed world into GL's right-handed one; the renderer flips its face winding
  // to match.
  const glm::vec3 r = camera.right(), u = camera.up(), f = camera.forward();
  glm::mat4 view(1.0f);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = r[i];
    view[i][1] = u[i];
    view[i][2] = -f[i];
  }
  view[3] = glm::vec4(-glm::dot(r, camera.position), -glm::dot(u, camera.position),
                      glm::dot(f, camera.position), 1.0f);
  return view;
}

glm::mat4 projection_matrix(const Camera& camera, float aspect) {
  const float h = camera.orthographic_size;
  const float w = h * aspect;
  return glm::ortho(-w, w, -h, h, camera.near_plane, camera.far_plane);
}

glm::vec3 screen_point(const Camera& camera, const glm::vec3& world, glm::vec2 viewport) {
  const float aspect = viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
  const glm::vec4 clip =
      projection_matrix(camera, aspect) * view_matrix(camera) * glm::vec4(world, 1.0f);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * viewport.x, (1.0f - ndc.y) * 0.5f * viewport.y,
          (ndc.z + 1.0f) * 0.5f};
}

}  // namespace frontend
