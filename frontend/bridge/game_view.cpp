/*
 * Carries input from the window to the game and frames from the game to the window. Pointer events
 * go to the router, and keys straight to the engine's input. build() fills the scene snapshot and
 * the draw list, and draw() hands both to the renderer, so build() comes first in a frame.
 */
#include "frontend/bridge/game_view.hpp"

#include "frontend/ui_renderer.hpp"
#include "ui/ui_game.hpp"

namespace frontend::bridge {

namespace engine = platform::engine;

// Members are built in the header's order, which matters here: frame_ takes stage_, and router_
// takes the snapshot inside frame_.
GameView::GameView(engine::Engine& engine, Renderer& renderer)
    : engine_(engine),
      renderer_(renderer),
      stage_(engine.service<platform::ui::Stage>()),
      frame_(engine, stage_),
      router_(engine, frame_.scene(), stage_) {
  if (const PackageIcons* icons = frame_.icons())
    atlas_.emplace(upload_texture(renderer_.window().gl(), icons->atlas()));
  router_.set_drawable(renderer_.window().drawable_size(), renderer_.window().safe_insets());
}

QualitySetting stored_quality_setting(engine::Engine& engine) {
  const auto stored = engine.preferences().get(UI_Game::kQualityKey);
  const auto setting = stored ? parse_quality_setting(*stored) : std::nullopt;
  return setting.value_or(QualitySetting::automatic);
}

glm::vec2 GameView::to_pixels(glm::vec2 points) const {
  // At a pixel ratio of 2 the point (100, 50) becomes pixel (200, 100).
  return points * renderer_.window().pixel_ratio();
}

void GameView::handle(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::press:
      router_.press(to_pixels(e.at));
      break;
    case Kind::move:
      router_.move(to_pixels(e.at));
      break;
    case Kind::release:
      router_.release(to_pixels(e.at));
      break;
    case Kind::cancel:
      router_.cancel();
      break;
    case Kind::wheel:
      router_.zoom_steps(e.amount);
      break;
    case Kind::pinch:
      router_.zoom_by(e.amount);
      break;
    case Kind::key:
      engine_.input().key_down(e.key);
      break;
  }
}

void GameView::build() {
  renderer_.set_quality(forced_quality_ ? *forced_quality_ : stored_quality_setting(engine_));
  // Set anew each frame, so a resized window changes the viewport before the frame is laid out in
  // it.
  router_.set_drawable(renderer_.window().drawable_size(), renderer_.window().safe_insets());
  UiCommandWriter out(ui_);
  frame_.build(router_.viewport(), atlas_ ? atlas_->id() : 0, out);
}

void GameView::draw() {
  renderer_.draw(frame_.scene().view(), ui_);
}

}  // namespace frontend::bridge
