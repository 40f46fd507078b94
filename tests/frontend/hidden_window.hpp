#pragma once
// The renderer's options for drawing tests: a hidden window of a given size, no vsync.

#include "frontend/renderer.hpp"

namespace frontend_test {

inline frontend::RendererOptions hidden_window(int width, int height, bool opengl_es = false) {
  frontend::RendererOptions o;
  o.window.width = width;
  o.window.height = height;
  o.window.hidden = true;
  o.window.vsync = false;
  o.window.opengl_es = opengl_es;
  return o;
}

}  // namespace frontend_test
