#pragma once
// The whole drawing stack on one window: its context, the font and its atlas texture, the scene
// renderer and the interface renderer, and one call that draws a frame of both.

#include <memory>

#include "frontend/font.hpp"
#include "frontend/font_texture.hpp"
#include "frontend/image.hpp"
#include "frontend/scene_renderer.hpp"
#include "frontend/ui_renderer.hpp"
#include "frontend/window.hpp"

namespace frontend {

struct RendererOptions {
  WindowOptions window;
  FontFiles fonts = FontFiles::system_default();
  int shadow_map_size = SceneRenderer::default_shadow_map_size;
};

class Renderer {
 public:
  // Throws std::runtime_error when the window, a font or a shader cannot be made.
  explicit Renderer(const RendererOptions& options = {});

  Window& window() { return window_; }
  Font& font() { return font_; }
  FontTexture& font_texture() { return font_texture_; }
  SceneRenderer& scene() { return scene_; }
  UiRenderer& ui() { return ui_; }

  // The scene, then the interface over it, into the window's back buffer (not yet shown).
  void draw(const SceneView& scene, const UiDrawList& ui);
  // What the last draw left in the back buffer.
  Image read_pixels() const;

 private:
  Window window_;
  Font font_;
  FontTexture font_texture_;
  SceneRenderer scene_;
  UiRenderer ui_;
};

}  // namespace frontend
