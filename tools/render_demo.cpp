// Shows the sample factory and main screen in a window, or writes one frame to a PNG:
//   cocoa-render-demo [--screenshot FILE] [--time SECONDS] [--frames N] [--battery]
//                     [--size WIDTHxHEIGHT] [--no-ui] [--es]
// A click on a shape lights it up and prints which one it was.

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/demo/sample_factory.hpp"
#include "frontend/picking.hpp"
#include "frontend/renderer.hpp"

namespace {

struct Options {
  std::string screenshot;
  // In a window this is only the starting time, to which the seconds elapsed are added; a
  // screenshot is drawn at exactly this time.
  float time = 1.0f;
  // Negative means no limit.
  long frames = -1;
  bool battery = false;
  bool ui = true;
  bool opengl_es = false;
  int width = 450;
  int height = 975;
};

// Exits with status 2, where an exception caught in main gives 1, so a caller can tell the two
// apart.
[[noreturn]] void usage_error(const std::string& what) {
  std::fprintf(stderr, "cocoa-render-demo: %s\n", what.c_str());
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the argument after the current one and moves i onto it, so that the loop's own ++i
    // steps past the value: with "--time" at argv[1] it reads argv[2], and the next option is
    // looked for at 3.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage_error(std::string(arg) + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--screenshot") {
        o.screenshot = value();
      } else if (arg == "--time") {
        o.time = std::stof(value());
      } else if (arg == "--frames") {
        o.frames = std::stol(value());
      } else if (arg == "--battery") {
        o.battery = true;
      } else if (arg == "--no-ui") {
        o.ui = false;
      } else if (arg == "--es") {
        o.opengl_es = true;
      } else if (arg == "--size") {
        const std::string v = value();
        // The first x splits the text: "450x975" has it at position 3, giving 450 before it and
        // 975 from position 4.
        const auto x = v.find('x');
        if (x == std::string::npos) usage_error("--size wants WIDTHxHEIGHT, got " + v);
        o.width = std::stoi(v.substr(0, x));
        o.height = std::stoi(v.substr(x + 1));
      } else {
        usage_error("unknown argument " + std::string(arg));
      }
    } catch (const std::logic_error&) {
      // stof, stol and stoi throw invalid_argument for text that is no number and out_of_range for
      // one too large; both derive from logic_error, so this handler covers all the numeric
      // options.
      usage_error("bad number after " + std::string(arg));
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  try {
    frontend::RendererOptions renderer_options;
    renderer_options.window.title = "cocoa-factory renderer demo";
    renderer_options.window.width = options.width;
    renderer_options.window.height = options.height;
    renderer_options.window.hidden = !options.screenshot.empty();
    renderer_options.window.opengl_es = options.opengl_es;
    frontend::Renderer renderer(renderer_options);
    frontend::Window& window = renderer.window();
    window.pacer().set_battery_mode(options.battery);
    std::fprintf(stderr, "renderer: %s\n", window.renderer_name().c_str());

    const bool still = !options.screenshot.empty();
    std::optional<std::size_t> lit;
    const Uint64 start = SDL_GetTicks64();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
      const float t = still ? options.time : options.time + (SDL_GetTicks64() - start) / 1000.0f;
      // The view is built anew for each frame, so a colour set on an instance goes with it; only
      // the index in lit is kept.
      frontend::SceneView view = frontend::demo::sample_factory(t);
      const glm::ivec2 drawable = window.drawable_size();
      SDL_Event event;
      bool quit = false;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          // Mouse events come in window units while picking is given the drawable size; with a
          // ratio of 2 a click at (100, 50) becomes (200, 100).
          const glm::vec2 at = glm::vec2(event.button.x, event.button.y) * window.pixel_ratio();
          // A click that hits nothing empties lit and so puts the highlight out.
          lit = frontend::pick_instance(view, at, glm::vec2(drawable));
          std::printf("picked %s\n", lit ? std::to_string(*lit).c_str() : "nothing");
        }
      }
      if (quit) break;
      // The index may come from an earlier frame's view, hence the bounds check.
      if (lit && *lit < view.instances.size())
        view.instances[*lit].colour = {1.0f, 0.2f, 0.8f, 1.0f};

      renderer.draw(view,
                    options.ui ? frontend::demo::sample_main_screen(t) : frontend::UiDrawList{});
      // A still is read back straight after the draw and ends the run before present is reached.
      if (still) {
        frontend::write_png(renderer.read_pixels(), options.screenshot);
        std::fprintf(stderr, "wrote %s (%d x %d)\n", options.screenshot.c_str(), drawable.x,
                     drawable.y);
        return 0;
      }
      window.present();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cocoa-render-demo: %s\n", e.what());
    return 1;
  }
  return 0;
}
