#pragma once
// The whole drawing stack on one window: its context, the font and its atlas texture, the scene
// renderer and the interface renderer, and one call that draws a frame of both. The quality
// governor chooses the scene's look and size from the frames' lengths; the interface is always
// drawn at the window's full resolution.

#include <memory>

#include "frontend/font.hpp"
#include "frontend/font_texture.hpp"
#include "frontend/image.hpp"
#include "frontend/quality.hpp"
#include "frontend/scene_renderer.hpp"
#include "frontend/ui_renderer.hpp"
#include "frontend/window.hpp"

namespace frontend {

struct RendererOptions {
  WindowOptions window;
  FontFiles fonts = FontFiles::system_default();
  QualitySetting quality = QualitySetting::automatic;
  // Where Auto starts: the tier and the fraction of its largest scene.
  QualityTier auto_start = QualityTier::medium;
  float auto_start_fraction = 1.0f;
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

  // The player's quality setting; a change takes effect at the next draw.
  void set_quality(QualitySetting setting) { governor_.set_setting(setting); }
  const QualityGovernor& quality() const { return governor_; }
  // How long the last frame took, from its start to the next one's: the governor's measure.
  // Runs of fixed steps tell nothing, and keep the look they started with.
  void frame_took(float seconds) { governor_.frame(seconds); }

  // The scene at the size the governor chose, stretched over the window's back buffer, then the
  // interface over it at the window's own size (not yet shown).
  void draw(const SceneView& scene, const UiDrawList& ui);
  // What the last draw left in the back buffer.
  Image read_pixels() const;

 private:
  Window window_;
  Font font_;
  FontTexture font_texture_;
  QualityGovernor governor_;
  SceneRenderer scene_;
  UiRenderer ui_;
};

}  // namespace frontend
