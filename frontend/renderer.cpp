/*
 * Draws a frame on one window from the parts it owns. The governor's look and scene size go to the
 * scene renderer, whose result is shown at the drawable's size before the interface is laid over
 * it.
 */
#include "frontend/renderer.hpp"

namespace frontend {

Renderer::Renderer(const RendererOptions& options)
    : window_(options.window),
      font_(options.fonts),
      font_texture_(window_.gl(), font_),
      governor_(options.quality, options.auto_start, options.auto_start_fraction),
      scene_(window_.gl(), font_texture_, governor_.look()),
      ui_(window_.gl(), font_texture_) {}

void Renderer::draw(const SceneView& scene, const UiDrawList& ui) {
  font_.begin_frame();
  const glm::ivec2 drawable = window_.drawable_size();
  // Set before build, which picks meshes and sorts shadow casters by the look.
  scene_.set_look(governor_.look());
  window_.pacer().set_rate(governor_.look().frame_rate);
  scene_.build(scene, governor_.fit(drawable));
  scene_.submit();
  scene_.show(drawable);
  ui_.draw(ui, DesignViewport::fit(drawable, design_size, window_.safe_insets()));
}

Image Renderer::read_pixels() const {
  const glm::ivec2 drawable = window_.drawable_size();
  return read_framebuffer(window_.gl(), drawable.x, drawable.y);
}

}  // namespace frontend
