#include "frontend/bridge/game_view.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <iterator>

#include "frontend/colour.hpp"
#include "frontend/ui_renderer.hpp"

namespace frontend::bridge {

namespace engine = platform::engine;

GameView::GameView(engine::Engine& engine, Renderer& renderer, bool developer_overlay)
    : engine_(engine),
      renderer_(renderer),
      stage_(engine.service<platform::ui::Stage>()),
      frame_(engine, stage_),
      router_(engine, frame_.scene(), stage_),
      overlay_(developer_overlay) {
  if (const PackageIcons* icons = frame_.icons())
    atlas_.emplace(upload_texture(renderer_.window().gl(), icons->atlas()));
  router_.set_drawable(renderer_.window().drawable_size());
}

glm::vec2 GameView::to_pixels(float x, float y) const {
  return glm::vec2(x, y) * renderer_.window().pixel_ratio();
}

void GameView::handle(const SDL_Event& e) {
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
  if (overlay_) add_overlay(out);
}

void GameView::add_overlay(UiCommandWriter& out) {
  overlay_text_.clear();
  fmt::format_to(std::back_inserter(overlay_text_),
                 "{:.0f} fps  game {:.2f} ms  build {:.2f} ms  draw {:.2f} ms\n"
                 "{} objects  {} shapes  {} labels  {} interface commands",
                 times_.frames_per_second, times_.step_ms, times_.build_ms, times_.draw_ms,
                 engine_.scene().object_count(), frame_.scene().view().instances.size(),
                 frame_.scene().view().labels.size(), out.size());
  const Rect box{{12.0f, design_size.y - 92.0f}, {design_size.x - 24.0f, 80.0f}};
  Panel& back = out.add<Panel>();
  back.rect = box;
  back.fill = rgb(0x000000, 0.55f);
  back.radius = 10.0f;
  TextRun& text = out.add_text(overlay_text_);
  text.box = {box.position + glm::vec2(14.0f, 8.0f), box.size - glm::vec2(28.0f, 16.0f)};
  text.size = 24.0f;
  text.vertical_align = Align::centre;
}

}  // namespace frontend::bridge
