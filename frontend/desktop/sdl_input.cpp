/*
 * Translates one SDL event into at most one InputEvent, keeping no state between calls. Positions
 * are passed on in the window coordinates SDL reports.
 */
#include "frontend/desktop/sdl_input.hpp"

#include <SDL2/SDL.h>

#include <cctype>
#include <cmath>

namespace frontend {

std::optional<InputEvent> input_of(const SDL_Event& e) {
  using Kind = InputEvent::Kind;
  const auto at = [](Kind kind, int x, int y) {
    return InputEvent{kind, glm::vec2(float(x), float(y)), 0.0f, {}};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return at(Kind::press, e.button.x, e.button.y);
    case SDL_MOUSEMOTION:
      return at(Kind::move, e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return at(Kind::release, e.button.x, e.button.y);
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::wheel, {}, e.wheel.preciseY, {}};
    // The exponential turns changes that add up into factors that multiply: 0.1 gives about 1.49
    // and -0.1 about 0.67, so spreading and closing by the same amount cancel out.
    case SDL_MULTIGESTURE:
      // dDist is the change of the fingers' spread, in parts of the touch surface.
      return InputEvent{Kind::pinch, {}, std::exp(4.0f * e.mgesture.dDist), {}};
    case SDL_KEYDOWN: {
      if (e.key.repeat) return std::nullopt;
      std::string name = SDL_GetKeyName(e.key.keysym.sym);
      // Names are lowered, so "Left Shift" becomes "left shift". The cast keeps negative char
      // values out of tolower(), where they are undefined.
      for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (name.empty()) return std::nullopt;
      return InputEvent{Kind::key, {}, 0.0f, name};
    }
    case SDL_WINDOWEVENT:
      // A release may go elsewhere once focus is lost, so a cancel is sent to end what was under
      // way.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
      return InputEvent{Kind::cancel, {}, 0.0f, {}};
    default:
      return std::nullopt;
  }
}

}  // namespace frontend
