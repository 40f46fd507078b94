#pragma once
// The game in the window: each frame the engine's scene and the interface's draw list become
// the renderer's values and are drawn, and the player's input becomes presses, drags, zooms
// and keys. It only reads the game and feeds it input; the game loop is the caller's, and so
// is turning the platform's events into InputEvents.

#include <optional>

#include "frontend/bridge/frame_builder.hpp"
#include "frontend/bridge/pointer_router.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/input_event.hpp"
#include "frontend/renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

namespace frontend::bridge {

class GameView {
 public:
  GameView(platform::engine::Engine& engine, Renderer& renderer);

  void handle(const InputEvent& event);
  PointerRouter& pointer() { return router_; }

  // The frame's values from the game as it stands.
  void build();
  void draw();

  const SceneSnapshot& scene() const { return frame_.scene(); }
  const UiDrawList& interface_commands() const { return ui_; }
  platform::ui::Stage* stage() const { return stage_; }

 private:
  glm::vec2 to_pixels(glm::vec2 points) const;

  platform::engine::Engine& engine_;
  Renderer& renderer_;
  platform::ui::Stage* stage_;
  FrameBuilder frame_;
  PointerRouter router_;
  std::optional<GlTexture> atlas_;
  UiDrawList ui_;
};

}  // namespace frontend::bridge
