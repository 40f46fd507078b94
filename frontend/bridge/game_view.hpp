#pragma once
// The game in the window: each frame the engine's scene and the interface's draw list become
// the renderer's values and are drawn, and the window's input becomes the player's presses,
// drags, zooms and keys. It only reads the game and feeds it input; the game loop is the
// caller's.

#include <memory>
#include <optional>

#include "frontend/bridge/developer_overlay.hpp"
#include "frontend/bridge/frame_builder.hpp"
#include "frontend/bridge/pointer_router.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

union SDL_Event;

namespace frontend::bridge {

class GameView {
 public:
  GameView(platform::engine::Engine& engine, Renderer& renderer, bool developer_overlay = false);

  // The window's input: the mouse or a finger, the wheel, a pinch, keys.
  void handle(const SDL_Event& event);
  PointerRouter& pointer() { return router_; }

  // The frame's values from the game as it stands.
  void build();
  void draw();

  const SceneSnapshot& scene() const { return frame_.scene(); }
  const UiDrawList& interface_commands() const { return ui_; }
  platform::ui::Stage* stage() const { return stage_; }
  // The developer's overlay: null unless it was asked for.
  const DeveloperOverlay* developer_overlay() const { return overlay_.get(); }
  void set_frame_times(const FrameTimes& times) {
    if (overlay_) overlay_->set_frame_times(times);
  }

 private:
  glm::vec2 to_pixels(float x, float y) const;

  platform::engine::Engine& engine_;
  Renderer& renderer_;
  platform::ui::Stage* stage_;
  FrameBuilder frame_;
  PointerRouter router_;
  std::optional<GlTexture> atlas_;
  UiDrawList ui_;
  std::unique_ptr<DeveloperOverlay> overlay_;
};

}  // namespace frontend::bridge
