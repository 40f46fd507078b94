#pragma once
// The page's touch, mouse, wheel and key events as the player's input. One finger presses,
// drags and lifts as the desktop's mouse does; a second finger makes the gesture a pinch (the
// press ends without a click) until every finger has lifted. The canvas fills the page from
// its top-left corner, so the page's CSS pixels are the window's points.

#include <emscripten/html5.h>

#include <functional>

#include "frontend/input_event.hpp"

namespace frontend::web {

class PageInput {
 public:
  using Sink = std::function<void(const InputEvent&)>;

  // Listens from now on; every event goes to `sink`.
  explicit PageInput(Sink sink);
  ~PageInput();
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

 private:
  static EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL on_wheel(int type, const EmscriptenWheelEvent* event, void* self);
  static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* event, void* self);
  void touch(int type, const EmscriptenTouchEvent& event);
  void send(InputEvent::Kind kind, float x = 0, float y = 0, float amount = 0);

  Sink sink_;
  long finger_ = -1;       // the touch that presses, while one does
  bool pinching_ = false;  // two fingers came down; no press until all have lifted
  float spread_ = 0.0f;    // distance between the first two fingers at the last move
  bool mouse_down_ = false;
};

}  // namespace frontend::web
