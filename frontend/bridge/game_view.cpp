#include "frontend/bridge/game_view.hpp"

#include <SDL2/SDL.h>

#include <cctype>
#include <cmath>

#include "frontend/ui_renderer.hpp"

namespace frontend::bridge {

namespace engine = platform::engine;

GameView::GameView(engine::Engine& engine, Renderer& renderer, bool developer_overlay)
    : engine_(engine),
      renderer_(renderer),
      stage_(engine.service<platform::ui::Stage>()),
      frame_(engine, stage_),
      router_(engine, frame_.scene(), stage_) {
  if (developer_overlay) overlay_ = std::make_unique<DeveloperOverlay>(engine, renderer.window());
  if (const PackageIcons* icons = frame_.icons())
    atlas_.emplace(upload_texture(renderer_.window().gl(), icons->atlas()));
  router_.set_drawable(renderer_.window().drawable_size());
}

glm::vec2 GameView::to_pixels(float x, float y) const {
  return glm::vec2(x, y) * renderer_.window().pixel_ratio();
}

void GameView::handle(const SDL_Event& e) {
  if (overlay_ && overlay_->handle(e)) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) router_.press(to_pixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      router_.move(to_pixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) router_.release(to_pixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      router_.zoom_steps(e.wheel.preciseY);
      break;
    case SDL_MULTIGESTURE:
      // dDist is the change of the fingers' spread, in parts of the touch surface.
      router_.zoom_by(std::exp(4.0f * e.mgesture.dDist));
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) {
        std::string name = SDL_GetKeyName(e.key.keysym.sym);
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!name.empty()) engine_.input().key_down(name);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) router_.cancel();
      break;
    default:
      break;
  }
}

void GameView::build() {
  router_.set_drawable(renderer_.window().drawable_size());
  UiCommandWriter out(ui_);
  frame_.build(router_.viewport(), atlas_ ? atlas_->id() : 0, out);
  if (overlay_) overlay_->build(frame_.scene().view().instances.size(), out.size());
}

void GameView::draw() {
  renderer_.draw(frame_.scene().view(), ui_);
  if (overlay_) overlay_->draw();
}

}  // namespace frontend::bridge
