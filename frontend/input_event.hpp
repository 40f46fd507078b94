#pragma once
// The player's input as every platform delivers it: the window's own events (SDL's on the
// desktop, the page's touch, mouse and key events in a browser) are turned into these, and
// the game view takes them all alike.

#include <glm/vec2.hpp>

#include <string>

namespace frontend {

struct InputEvent {
  enum class Kind {
    press,    // the finger or the main mouse button goes down at `at`
    move,     // the pointer moves to `at`
    release,  // the finger lifts at `at`
    cancel,   // the press ends without a click (the window lost the pointer)
    wheel,    // `amount` notches, > 0 towards the screen (zooms in)
    pinch,    // the fingers' spread grew by the factor `amount`
    key,      // the key `key` went down (lower-case name: "a", "escape", "space")
  };
  Kind kind = Kind::move;
  glm::vec2 at{0.0f};  // in the window's points, from its top-left corner
  float amount = 0.0f;
  std::string key;
};

}  // namespace frontend
