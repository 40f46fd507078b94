#include "frontend/renderer.hpp"

namespace frontend {

Renderer::Renderer(const RendererOptions& options)
    : window_(options.window),
      font_(options.fonts),
      font_texture_(window_.gl(), font_),
      scene_(window_.gl(), font_texture_, options.shadow_map_size),
      ui_(window_.gl(), font_texture_) {}

void Renderer::draw(const SceneView& scene, const UiDrawList& ui) {
  font_.begin_frame();
  const glm::ivec2 drawable = window_.drawable_size();
  scene_.draw(scene, drawable);
  ui_.draw(ui, DesignViewport::fit(drawable, design_size, window_.safe_insets()));
}

Image Renderer::read_pixels() const {
  const glm::ivec2 drawable = window_.drawable_size();
  return read_framebuffer(window_.gl(), drawable.x, drawable.y);
}

}  // namespace frontend
