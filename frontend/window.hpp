#pragma once
// The window the game draws in and its OpenGL context: colour only, single-sampled, since the
// scene is drawn in buffers of its own (with its depth and samples) and the interface needs
// none. On the desktop (frontend/desktop) an
// SDL window: portrait, resizable, high-DPI aware, with a 3.3 core context or an ES 3.0 one,
// on any SDL video driver, the offscreen one included (EGL with Mesa's software renderer, no
// display at all). In a browser (frontend/web) the page's canvas with a WebGL2 context.

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "frontend/design_viewport.hpp"
#include "frontend/frame_pacer.hpp"
#include "frontend/gl_api.hpp"

namespace frontend {

struct WindowOptions {
  std::string title = "cocoa-factory";
  // The desktop entry's id, by which a Wayland desktop matches the window to its entry and
  // icon; empty leaves the platform's default (the binary's name).
  std::string app_id;
  int width = 450;  // in screen points; the drawable may have more pixels on high-DPI screens
  int height = 975;
  bool hidden = false;
  bool vsync = true;
  bool opengl_es = false;  // what phones have; the desktop's drivers offer it too; a browser's
                           // WebGL2 is always it
};

// The window's size in points for a screen whose free area (less the desktop's panels) is
// `usable`: the size asked for, or as much of it as fits there with the same shape, with a
// margin for the window's frame.
glm::ivec2 window_size_within(glm::ivec2 wanted, glm::ivec2 usable);

class Window {
 public:
  // Throws std::runtime_error with the platform's reason when no window or context can be
  // made.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const GlApi& gl() const { return gl_; }

  // Size of the window in screen points (what pointer events use) and of its framebuffer in
  // pixels (what rendering uses).
  glm::ivec2 size() const;
  glm::ivec2 drawable_size() const;
  // Drawable pixels per screen point, to turn pointer positions into framebuffer pixels.
  glm::vec2 pixel_ratio() const;
  // What the screen's notch, corners and home bar take from its edges, in drawable pixels
  // (none on the desktop).
  SafeInsets safe_insets() const;

  // The name of the renderer, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)", for the log.
  std::string renderer_name() const;

  // Makes this window's context the current one, for a program with more than one.
  void make_current();

  FramePacer& pacer() { return pacer_; }
  // Shows the frame, then waits as the frame-rate cap asks. (A browser shows the frame when
  // the animation frame's callback returns and paces the frames itself.)
  void present();
  // Shows the frame at once, for runs that go as fast as they can.
  void swap();

 private:
  struct Native;  // the platform's window and context
  std::unique_ptr<Native> native_;
  GlApi gl_;
  FramePacer pacer_;
};

}  // namespace frontend
