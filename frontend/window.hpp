#pragma once
// The desktop window and its OpenGL context: portrait, resizable, high-DPI aware, with a 3.3
// core context or an ES 3.0 one. It runs on any SDL video driver, the offscreen one included
// (EGL with Mesa's software renderer, no display at all).

#include <glm/vec2.hpp>

#include <string>

#include "frontend/frame_pacer.hpp"
#include "frontend/gl_api.hpp"

struct SDL_Window;

namespace frontend {

struct WindowOptions {
  std::string title = "cocoa-factory";
  int width = 450;  // in screen points; the drawable may have more pixels on high-DPI screens
  int height = 975;
  bool hidden = false;
  bool vsync = true;
  int msaa_samples = 4;    // 0 turns multisampling off; dropped quietly when the driver lacks it
  bool opengl_es = false;  // what phones have; the desktop's drivers offer it too
};

class Window {
 public:
  // Throws std::runtime_error with SDL's reason when no window or context can be made.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const GlApi& gl() const { return gl_; }
  SDL_Window* sdl_window() const { return window_; }

  // Size of the window in screen points (what pointer events use) and of its framebuffer in
  // pixels (what rendering uses).
  glm::ivec2 size() const;
  glm::ivec2 drawable_size() const;
  // Drawable pixels per screen point, to turn pointer positions into framebuffer pixels.
  glm::vec2 pixel_ratio() const;

  // The name of the renderer, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)", for the log.
  std::string renderer_name() const;

  // Makes this window's context the current one, for a program with more than one.
  void make_current();

  FramePacer& pacer() { return pacer_; }
  // Shows the frame, then waits as the frame-rate cap asks.
  void present();
  // Shows the frame at once, for runs that go as fast as they can.
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi gl_;
  FramePacer pacer_;
};

}  // namespace frontend
