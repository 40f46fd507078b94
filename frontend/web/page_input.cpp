/*
 * Registers Emscripten callbacks on the canvas, the document and the window, and turns their
 * events into InputEvents for one sink. The static handlers get their object back from the
 * user-data pointer. Touches go on to touch(), where finger_, pinching_ and spread_ tell a press
 * from a pinch across events; the mouse needs only mouse_down_. A handler that returns true
 * suppresses the browser's default action for that event.
 */
#include "frontend/web/page_input.hpp"

#include <cctype>
#include <cmath>
#include <string>

namespace frontend::web {

namespace {

constexpr const char* canvas = "#canvas";

float spread(const EmscriptenTouchPoint& a, const EmscriptenTouchPoint& b) {
  return std::hypot(float(a.clientX - b.clientX), float(a.clientY - b.clientY));
}

}  // namespace

// The callbacks keep this raw pointer, so the object must stay at one address until the destructor
// has unregistered them.
PageInput::PageInput(Sink sink) : sink_(std::move(sink)) {
  emscripten_set_touchstart_callback(canvas, this, true, &PageInput::on_touch);
  emscripten_set_touchmove_callback(canvas, this, true, &PageInput::on_touch);
  emscripten_set_touchend_callback(canvas, this, true, &PageInput::on_touch);
  emscripten_set_touchcancel_callback(canvas, this, true, &PageInput::on_touch);
  emscripten_set_mousedown_callback(canvas, this, true, &PageInput::on_mouse);
  // On the page, so that a drag that leaves the canvas still moves and ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                    &PageInput::on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true,
                                  &PageInput::on_mouse);
  emscripten_set_wheel_callback(canvas, this, true, &PageInput::on_wheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &PageInput::on_key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                               [](int, const EmscriptenFocusEvent*, void* self) -> EM_BOOL {
                                 static_cast<PageInput*>(self)->send(InputEvent::Kind::cancel);
                                 return false;
                               });
}

PageInput::~PageInput() {
  // The plain touch setter names are macros that add the thread argument, so the loop takes the
  // addresses of the _on_thread functions instead. A null callback removes the handler.
  for (auto* set :
       {&emscripten_set_touchstart_callback_on_thread, &emscripten_set_touchmove_callback_on_thread,
        &emscripten_set_touchend_callback_on_thread,
        &emscripten_set_touchcancel_callback_on_thread})
    set(canvas, nullptr, true, nullptr, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
  emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
  emscripten_set_wheel_callback(canvas, nullptr, true, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

void PageInput::send(InputEvent::Kind kind, float x, float y, float amount) {
  sink_(InputEvent{kind, glm::vec2(x, y), amount, {}});
}

EM_BOOL PageInput::on_touch(int type, const EmscriptenTouchEvent* event, void* self) {
  static_cast<PageInput*>(self)->touch(type, *event);
  return true;  // no scrolling, no page zoom, no mouse events made up from the touch
}

void PageInput::touch(int type, const EmscriptenTouchEvent& e) {
  using Kind = InputEvent::Kind;
  const EmscriptenTouchPoint* mine = nullptr;
  int staying = 0;  // fingers still down after this event
  // A finger this event lifts may still be listed, marked isChanged, so it is not counted: two
  // listed with one lifting leaves staying at 1.
  for (int i = 0; i < e.numTouches; ++i) {
    if (e.touches[i].identifier == finger_) mine = &e.touches[i];
    const bool lifted = e.touches[i].isChanged &&
                        (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
    if (!lifted) ++staying;
  }
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      if (staying >= 2) {
        // Cancel comes before finger_ is cleared, so the press under way ends without a release,
        // and later moves of that finger no longer match.
        if (finger_ >= 0) send(Kind::cancel);
        finger_ = -1;
        pinching_ = true;
        spread_ = spread(e.touches[0], e.touches[1]);
      } else if (!pinching_ && staying == 1) {
        finger_ = e.touches[0].identifier;
        send(Kind::press, float(e.touches[0].clientX), float(e.touches[0].clientY));
      }
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      if (pinching_ && e.numTouches >= 2) {
        const float now = spread(e.touches[0], e.touches[1]);
        // The amount is the ratio to the previous spread, not to the start: going from 100 to 120
        // to 150 sends 1.2, then 1.25. The check avoids dividing by zero and sending a zero scale
        // when both fingers share a point.
        if (spread_ > 0.0f && now > 0.0f) send(Kind::pinch, 0, 0, now / spread_);
        spread_ = now;
      } else if (mine) {
        send(Kind::move, float(mine->clientX), float(mine->clientY));
      }
      break;
    default:  // end or cancel
      // Another finger's lift also arrives here, so the press ends only when its own finger is
      // among the changed ones.
      if (mine && mine->isChanged) {
        if (type == EMSCRIPTEN_EVENT_TOUCHEND)
          send(Kind::release, float(mine->clientX), float(mine->clientY));
        else
          send(Kind::cancel);
        finger_ = -1;
      }
      // Cleared only at zero: the finger left over from a pinch has no finger_ set, so its moves
      // send nothing.
      if (staying == 0) pinching_ = false;
      if (staying < 2) spread_ = 0.0f;
      break;
  }
}

EM_BOOL PageInput::on_mouse(int type, const EmscriptenMouseEvent* e, void* self) {
  using Kind = InputEvent::Kind;
  auto& input = *static_cast<PageInput*>(self);
  const float x = float(e->clientX), y = float(e->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return false;
      input.mouse_down_ = true;
      input.send(Kind::press, x, y);
      return true;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // Mouse-up is heard on the whole document, so a release counts only if its press began on
      // the canvas.
      if (e->button != 0 || !input.mouse_down_) return false;
      input.mouse_down_ = false;
      input.send(Kind::release, x, y);
      return true;
    default:
      // Moves are sent with or without a button held, and returning false leaves the browser's own
      // handling in place.
      input.send(Kind::move, x, y);
      return false;
  }
}

EM_BOOL PageInput::on_wheel(int, const EmscriptenWheelEvent* e, void* self) {
  // A notch is about 100 pixels, or 3 lines; towards the screen (negative) zooms in.
  const double per_step = e->deltaMode == DOM_DELTA_PIXEL  ? 100.0
                          : e->deltaMode == DOM_DELTA_LINE ? 3.0
                                                           : 1.0;
  // The sign flips so that zooming in is positive: a deltaY of -100 pixels or -3 lines both give
  // 1.
  static_cast<PageInput*>(self)->send(InputEvent::Kind::wheel, 0, 0, float(-e->deltaY / per_step));
  return true;
}

EM_BOOL PageInput::on_key(int, const EmscriptenKeyboardEvent* e, void* self) {
  if (e->repeat) return false;
  std::string name = e->key;
  if (name == " ") name = "space";
  // The cast matters because key names can hold non-ASCII UTF-8 bytes, and tolower is undefined
  // for negative values other than EOF.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (name.empty()) return false;
  static_cast<PageInput*>(self)->sink_(InputEvent{InputEvent::Kind::key, {}, 0.0f, name});
  return false;  // the browser's own keys (reload, tabs) keep working
}

}  // namespace frontend::web
