/*
 * Opens a desktop window with an OpenGL context through SDL and loads the GL functions the
 * renderers call. The constructor does everything in a fixed order: video start, size, context
 * attributes, window, context, swap interval, function table. The other methods act on the two
 * handles it leaves. A frame ends with present(), which swaps and then sleeps as long as the pacer
 * asks, or with swap() alone.
 */
#include "frontend/window.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace frontend {

struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

// SDL reads these when the window and context are created, so they must be set before both. The
// choice is OpenGL ES 3.0 or a 3.3 core profile. The window's own framebuffer is asked for without
// depth, stencil or multisampling.
void set_context_attributes(bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure below releases what was
// made before it.
Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
  SDL_Window*& window = native_->window;
  SDL_GLContext& context = native_->context;
  // Windows scales unaware programs up blurrily; elsewhere ALLOW_HIGHDPI below does it.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // SDL reads the id from the environment; one the user set stays.
  if (!options.app_id.empty()) ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.app_id.c_str(), 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  // On a screen too small for the size asked, the window opens as large as fits, its shape
  // kept; it can be resized from there. (The offscreen driver has no screen to fit.)
  glm::ivec2 size(options.width, options.height);
  SDL_Rect usable;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!(driver && std::string(driver) == "offscreen") &&
      SDL_GetDisplayUsableBounds(0, &usable) == 0)
    size = window_size_within(size, {usable.w, usable.h});
  set_context_attributes(options.opengl_es);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.x, size.y, flags);
  if (window != nullptr) context = SDL_GL_CreateContext(window);
  if (context == nullptr && window != nullptr) {
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (context == nullptr) {
    // Copied before the subsystem is shut down, because later SDL calls may replace the error
    // text.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "cannot create an OpenGL window on video driver '" +
        std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
        "': " + reason);
  }
  // -1 asks for adaptive sync, where a late frame is shown at once and does not wait for the next
  // refresh; drivers without it refuse, and plain sync is used.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  gl_.es = options.opengl_es;
  std::string error;
  // Looking up GL functions needs a current context, which SDL_GL_CreateContext has left on this
  // thread.
  if (!gl_.load(&SDL_GL_GetProcAddress, &error)) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(error);
  }
}

Window::~Window() {
  // The context goes before the window it was made for.
  SDL_GL_DeleteContext(native_->context);
  SDL_DestroyWindow(native_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(native_->window, &size.x, &size.y);
  return size;
}

// In framebuffer pixels, which can outnumber the units of size() on a high-density screen: a
// window 800 wide may be 1600 here.
glm::ivec2 Window::drawable_size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
  return size;
}

SafeInsets Window::safe_insets() const {
  return {};
}

void Window::make_current() {
  SDL_GL_MakeCurrent(native_->window, native_->context);
}

void Window::swap() {
  SDL_GL_SwapWindow(native_->window);
}

void Window::present() {
  swap();
  const auto wait = pacer_.wait_after_frame(FramePacer::Clock::now());
  if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace frontend
