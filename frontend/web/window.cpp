// The window in a browser: the page's canvas "#canvas" with a WebGL2 context (OpenGL ES 3.0).
// The canvas fills the page in CSS pixels; its drawing buffer is that size times the device's
// pixel ratio, so that the interface is sharp on a phone (the scene has buffers of its own size). The browser shows each frame when the
// animation frame's callback returns.

#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/window.hpp"

namespace frontend {

namespace {

constexpr const char* canvas = "#canvas";

// The page measures the safe area's insets in CSS pixels (index.html, Module.safeInsets).
EM_JS(double, page_safe_inset, (int edge), {
  const insets = Module.safeInsets;
  return insets ? insets[edge] * (window.devicePixelRatio || 1) : 0;
});

}  // namespace

struct Window::Native {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
};

Window::Window(const WindowOptions&) : native_(std::make_unique<Native>()) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  native_->context = emscripten_webgl_create_context(canvas, &attributes);
  if (native_->context <= 0)
    throw std::runtime_error("cannot create a WebGL2 context on the page's canvas (error " +
                             std::to_string(native_->context) + ")");
  emscripten_webgl_make_context_current(native_->context);
  gl_.es = true;
  std::string error;
  if (!gl_.load(&emscripten_webgl_get_proc_address, &error)) {
    emscripten_webgl_destroy_context(native_->context);
    throw std::runtime_error(error);
  }
}

Window::~Window() {
  emscripten_webgl_destroy_context(native_->context);
}

glm::ivec2 Window::size() const {
  double width = 0, height = 0;
  emscripten_get_element_css_size(canvas, &width, &height);
  return {int(std::lround(width)), int(std::lround(height))};
}

glm::ivec2 Window::drawable_size() const {
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(canvas, &width, &height);
  return {width, height};
}

SafeInsets Window::safe_insets() const {
  return {float(page_safe_inset(0)), float(page_safe_inset(1)), float(page_safe_inset(2)),
          float(page_safe_inset(3))};
}

void Window::make_current() {
  emscripten_webgl_make_context_current(native_->context);
}

void Window::swap() {}

void Window::present() {}

}  // namespace frontend
