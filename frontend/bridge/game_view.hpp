#pragma once
// The game in the window: each frame the engine's scene and the interface's draw list become
// the renderer's values and are drawn, and the window's input becomes the player's presses,
// drags, zooms and keys. It only reads the game and feeds it input; the game loop is the
// caller's.

#include <optional>
#include <string>

#include "frontend/bridge/frame_builder.hpp"
#include "frontend/bridge/pointer_router.hpp"
#include "frontend/gl_objects.hpp"
#include "frontend/renderer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

union SDL_Event;

namespace frontend::bridge {

// How long the parts of the last frame took, for the developer's overlay.
struct FrameTimes {
  float step_ms = 0.0f;   // the game's frame
  float build_ms = 0.0f;  // flattening the scene and the interface
  float draw_ms = 0.0f;   // handing the frame to GL, before it is shown
  float frames_per_second = 0.0f;
};

class GameView {
 public:
  GameView(platform::engine::Engine& engine, Renderer& renderer, bool developer_overlay = false);

  // The window's input: the mouse or a finger, the wheel, a pinch, keys.
  void handle(const SDL_Event& event);
  PointerRouter& pointer() { return router_; }

  // The frame's values from the game as it stands.
  void build();
  void draw() { renderer_.draw(frame_.scene().view(), ui_); }

  const SceneSnapshot& scene() const { return frame_.scene(); }
  const UiDrawList& interface_commands() const { return ui_; }
  platform::ui::Stage* stage() const { return stage_; }
  void set_frame_times(const FrameTimes& times) { times_ = times; }

 private:
  glm::vec2 to_pixels(float x, float y) const;
  void add_overlay(UiCommandWriter& out);

  platform::engine::Engine& engine_;
  Renderer& renderer_;
  platform::ui::Stage* stage_;
  FrameBuilder frame_;
  PointerRouter router_;
  std::optional<GlTexture> atlas_;
  UiDrawList ui_;
  bool overlay_;
  FrameTimes times_;
  std::string overlay_text_;
};

}  // namespace frontend::bridge
