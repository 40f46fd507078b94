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
#include "frontend/quality.hpp"
#include "frontend/renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

namespace frontend::bridge {

// The quality setting kept beside the record; Auto when none is, or one this version does not
// know.
QualitySetting stored_quality_setting(platform::engine::Engine& engine);

class GameView {
 public:
  GameView(platform::engine::Engine& engine, Renderer& renderer);

  void handle(const InputEvent& event);
  PointerRouter& pointer() { return router_; }

  // The frame's values from the game as it stands, and the quality setting the player chose in
  // the settings panel (unless one was forced).
  void build();
  void draw();

  const SceneSnapshot& scene() const { return frame_.scene(); }
  const UiDrawList& interface_commands() const { return ui_; }
  platform::ui::Stage* stage() const { return stage_; }

  // A quality setting that the stored one does not change (the command line's); none to follow
  // the settings panel again.
  void force_quality(std::optional<QualitySetting> setting) { forced_quality_ = setting; }

 private:
  glm::vec2 to_pixels(glm::vec2 points) const;

  platform::engine::Engine& engine_;
  Renderer& renderer_;
  platform::ui::Stage* stage_;
  FrameBuilder frame_;
  PointerRouter router_;
  std::optional<GlTexture> atlas_;
  std::optional<QualitySetting> forced_quality_;
  UiDrawList ui_;
};

}  // namespace frontend::bridge
