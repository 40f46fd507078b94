#pragma once
// A finger (or the mouse) as the player uses it. A press over a named interface component goes
// to the interface; any other press lands on the scene object whose shape is under it and
// becomes the engine's pointer events on it (down, up, drag start, drag, click). A press that
// moves turns into a drag, which pans the camera rig over the ground, never so far that the view
// shows ground past the map's edge; the wheel and a pinch zoom the main camera within limits,
// never out past the size at which the whole view still lies on the map.

#include <glm/vec2.hpp>

#include <optional>

#include "frontend/bridge/scene_snapshot.hpp"
#include "frontend/design_viewport.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"

namespace frontend::bridge {

struct PointerSettings {
  float drag_distance = 12.0f;  // pixels a press must move to become a drag
  float min_orthographic_size = 600.0f;
  float max_orthographic_size = 2000.0f;
  float zoom_per_step = 1.15f;  // one wheel notch
};

class PointerRouter {
 public:
  // The stage may be null (a scene without an interface).
  PointerRouter(platform::engine::Engine& engine, const SceneSnapshot& scene,
                platform::ui::Stage* stage, PointerSettings settings = {});

  // The framebuffer the scene and the interface are drawn into, in pixels, and what the
  // screen's notch and home bar take from its edges (the interface stays clear of them).
  void set_drawable(glm::ivec2 drawable, SafeInsets safe = {});
  const DesignViewport& viewport() const { return viewport_; }

  // Positions are framebuffer pixels from the top-left.
  void press(glm::vec2 at);
  void move(glm::vec2 at);
  void release(glm::vec2 at);
  // The press ends without a click (a second finger, or the window lost the pointer): the
  // scene object pressed sees a drag start and a release, so it opens nothing.
  void cancel();

  // Steps > 0 zoom in (a smaller view), < 0 out.
  void zoom_steps(float steps);
  // A pinch: the view shrinks by the factor (above 1 zooms in).
  void zoom_by(float factor);

  bool pressing() const { return gesture_ != Gesture::none; }

 private:
  enum class Gesture { none, interface, scene };

  // The ground the view covers, about the ground point at its centre: the least and greatest
  // offsets from it, as drawn last (the snapshot's camera); none for a view along the ground.
  struct Reach {
    glm::vec2 centre, low, high;
  };
  std::optional<Reach> reach() const;
  platform::ui::Vec2 design(glm::vec2 at) const;
  void send(platform::engine::PointerKind kind, glm::vec2 at);
  void pan(glm::vec2 from, glm::vec2 to);
  // Moves the rig by `move` on the ground, as far as the map lets the view go; `onto_map`
  // brings a view the game framed past an edge back onto it.
  void move_rig(glm::vec2 move, bool onto_map = false);

  platform::engine::Engine& engine_;
  const SceneSnapshot& scene_;
  platform::ui::Stage* stage_;
  PointerSettings settings_;
  DesignViewport viewport_;
  glm::vec2 drawable_{1.0f};

  Gesture gesture_ = Gesture::none;
  platform::engine::ObjectRef target_;  // the scene object pressed, if any
  glm::vec2 start_{0.0f}, last_{0.0f};
  bool dragging_ = false;
};

// The part of a pan `move` of the view's centre ground point that keeps the view, which spans
// centre + low to centre + high, within `bounds`; a view wider than the map on an axis keeps
// the map's middle there. A view already past an edge may come back but not go further, unless
// `onto_map`, which brings it back.
glm::vec2 pan_within(glm::vec2 centre, glm::vec2 move, const GroundRect& bounds,
                     glm::vec2 low = glm::vec2(0.0f), glm::vec2 high = glm::vec2(0.0f),
                     bool onto_map = false);

}  // namespace frontend::bridge
