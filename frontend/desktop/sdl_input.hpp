#pragma once
// SDL's events as the player's input: the left button or a finger, the wheel, a pinch, keys.
// Events that are no input (the window's own, other buttons, a held key's repeats) give none.

#include <optional>

#include "frontend/input_event.hpp"

union SDL_Event;

namespace frontend {

std::optional<InputEvent> input_of(const SDL_Event& event);

}  // namespace frontend
