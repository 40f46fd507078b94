/*
 * Plays the game in a window with one loop: take the SDL events, step the session, build and draw
 * the view, then show the frame. The session owns the engine that the view, the sound and the
 * developer overlay are built on, so it is made first and outlives them. A screenshot run goes
 * through the same loop with a fixed step and no player input, and leaves it once its last frame
 * is written to a file. While the window is hidden or minimised, a live game waits for events
 * instead of drawing. Both ways out of the loop end in the session's finish.
 */
#include "app/play.hpp"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/save.hpp"
#include "app/session.hpp"
#include "app/settings_rows.hpp"
#include "app/transfer_code.hpp"
#include "frontend/audio_device.hpp"
#include "frontend/bridge/developer_overlay.hpp"
#include "frontend/bridge/game_view.hpp"
#include "frontend/bridge/sound_director.hpp"
#include "frontend/desktop/sdl_input.hpp"
#include "frontend/frame_clock.hpp"
#include "frontend/image.hpp"
#include "frontend/mixer.hpp"
#include "frontend/renderer.hpp"
#include "platform/engine/files.hpp"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
namespace engine = platform::engine;

float milliseconds(Clock::duration d) {
  return std::chrono::duration<float, std::milli>(d).count();
}

// What the window asks of the loop, apart from the player's input.
enum class WindowRequest { none, quit, away, back };

// Window events carry their real kind in a second field, hence the inner switch. What maps to
// none, key and mouse presses among them, is what the loop offers to the overlay and the game.
WindowRequest window_request(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return WindowRequest::quit;
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowRequest::away;
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowRequest::back;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return WindowRequest::quit;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          return WindowRequest::away;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return WindowRequest::back;
        default:
          return WindowRequest::none;
      }
    default:
      return WindowRequest::none;
  }
}

// A variable set to empty text counts as unset.
bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Without a display SDL falls back to a window nobody sees, and the game would run unseen
// until killed. A screenshot run needs none: it draws offscreen unless told otherwise.
bool choose_video_driver(const Options& options) {
  // A driver named by the user wins even without a display, and also keeps a screenshot run from
  // being switched to the offscreen one.
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  if (!options.screenshot) return false;
  // SDL reads this hint when its video starts, so it has to be set before the renderer opens the
  // window.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return true;
}

}  // namespace

// Gives 0 after a normal end, 2 when the script cannot be loaded, and 1 when there is no display,
// no window, no started session or no screenshot.
int run_play(const Options& options) {
  if (!choose_video_driver(options)) {
    std::fputs(
        "cocoa-factory: no display for the game's window (DISPLAY and WAYLAND_DISPLAY "
        "are unset): play from a desktop session, take a picture with --screenshot FILE, "
        "or name a video driver in SDL_VIDEODRIVER\n",
        stderr);
    return 1;
  }
  // The command line's quality, which parse_options checked.
  std::optional<frontend::QualitySetting> quality;
  // An explicit quality beats the battery switch; with neither, the value stays empty and nothing
  // is chosen here.
  if (options.quality)
    quality = frontend::parse_quality_setting(*options.quality);
  else if (options.battery)
    quality = frontend::QualitySetting::battery;
  Session session(options);
  auto& log = session.engine().log();
  if (options.script && !session.load_script(*options.script)) return 2;
  // A screenshot run is reproducible: fixed steps as fast as the machine goes, no player input.
  const bool fixed = options.screenshot.has_value();

  frontend::RendererOptions renderer_options;
  renderer_options.window.title = "Cocoa Factory";
  renderer_options.window.app_id = "com.cocoafactory.CocoaFactory";  // packaging/'s entry
  renderer_options.window.vsync = !fixed;
  std::unique_ptr<frontend::Renderer> renderer;
  try {
    renderer = std::make_unique<frontend::Renderer>(renderer_options);
  } catch (const std::runtime_error& e) {
    log.error("cannot open the game's window: {}", e.what());
    return 1;
  }
  log.info("drawing with {}", renderer->window().renderer_name());

  // Started once the window is open, so that a failure to open one returns before the game has
  // begun.
  if (!session.start()) return 1;
  // The device is built on the mixer; declared after it, it is destroyed first, while the mixer
  // still exists.
  frontend::Mixer mixer;
  frontend::AudioDevice audio(mixer);
  if (!audio.is_open()) log.warning("{}; the game plays silent", audio.error());
  frontend::bridge::GameView view(session.engine(), *renderer);
  view.force_quality(quality);
  std::unique_ptr<frontend::bridge::DeveloperOverlay> overlay;
  if (options.dev)
    overlay =
        std::make_unique<frontend::bridge::DeveloperOverlay>(session.engine(), renderer->window());
  frontend::bridge::SoundDirector sound(session.engine(), mixer);
  // The settings tell that the game is kept in the data folder, and hand its transfer code to
  // the clipboard, for the game on a phone.
  show_kept_safe(view.stage(), true);
  // The handler holds references to locals of this function, so it must not be called after
  // run_play returns. Without a stored record there is nothing to copy, and the press does
  // nothing.
  offer_setting_row(view.stage(), "转移码按钮", [&] {
    const auto file = save_file_of(session.engine().preferences());
    if (!file) return;
    if (SDL_SetClipboardText(make_transfer_code(*file).c_str()) == 0)
      float_message(view.stage(), "message.code_copied");
    else
      log.warning("cannot put the transfer code on the clipboard: {}", SDL_GetError());
  });

  const long long screenshot_frame = fixed_frames(options.seconds, options.dt);
  long long frame = 0;
  frontend::FrameClock clock;
  frontend::bridge::FrameTimes times;
  bool quit = false, away = false;
  int exit_code = 0;
  auto last_frame = Clock::now();
  SDL_Event e;
  // Applies one event to the loop's flags, or passes it on as input. Both the waiting and the
  // polling loop use it, so a quit or a return is treated alike in each.
  const auto take = [&](const SDL_Event& event) {
    switch (window_request(event)) {
      case WindowRequest::quit:
        quit = true;
        break;
      case WindowRequest::away:
        // A screenshot run never goes away: its frames have to be drawn whether the window is
        // visible or not.
        away = !fixed;
        break;
      case WindowRequest::back:
        // Maximising a visible window arrives as back too, so the clock is restarted just when the
        // game really was away.
        if (away) clock.restart();
        away = false;
        break;
      case WindowRequest::none:
        // The overlay takes the presses that land on it; the game gets the rest.
        if (fixed || (overlay && overlay->handle(event))) break;
        if (const auto input = frontend::input_of(event)) view.handle(*input);
        break;
    }
  };

  while (!quit) {
    if (away) {
      // Hidden or minimised: no frames and no sound until the window is back.
      audio.set_paused(true);
      while (away && !quit) {
        // Blocks until an event comes, so a hidden game does not keep a processor busy; a result
        // of 0 means that waiting failed.
        if (SDL_WaitEvent(&e))
          take(e);
        else
          away = false;  // no events to wait for: better drawn than spinning
      }
      audio.set_paused(false);
      last_frame = Clock::now();  // the time away is no frame of the overlay's graph
    }
    while (SDL_PollEvent(&e)) take(e);
    // Quit is tested before away, so that closing a minimised window ends the loop. An away among
    // the events just polled goes back to waiting before another frame is made.
    if (quit) break;
    if (away) continue;

    const auto start = Clock::now();
    // The fixed step makes game time independent of how long a frame takes to draw; a live game
    // moves by what its clock measured.
    session.step(fixed ? float(options.dt) : clock.tick(start));
    const auto stepped = Clock::now();
    view.build();
    if (overlay)
      overlay->build(view.scene().view().instances.size(), view.interface_commands().size());
    const auto built = Clock::now();
    sound.update();
    view.draw();
    if (overlay) overlay->draw();
    const auto drawn = Clock::now();
    ++frame;
    // The count is raised before this test, so at least one frame is drawn even for a run of zero
    // seconds. The pixels are read after drawing and before any swap, and the break skips the
    // swap.
    if (fixed && frame >= screenshot_frame) {
      const std::string png = frontend::encode_png(renderer->read_pixels());
      std::string error = "cannot make the picture of the last frame";
      if (!png.empty() && engine::write_whole_file(*options.screenshot, png, error)) {
        log.info("screenshot of {} game seconds written to {}", session.engine().time(),
                 options.screenshot->string());
      } else {
        log.error("{}", error);
        exit_code = 1;
      }
      break;
    }
    if (fixed)
      renderer->window().swap();
    else
      renderer->window().present();
    const auto end = Clock::now();
    // Measured from the end of one frame to the end of the next, so it includes the wait in
    // present, which the step, build and draw times leave out.
    const float interval = std::chrono::duration<float>(end - last_frame).count();
    last_frame = end;
    times.step_ms = milliseconds(stepped - start);
    times.build_ms = milliseconds(built - stepped);
    // Spans the sound update as well as the drawing of the view and the overlay.
    times.draw_ms = milliseconds(drawn - built);
    times.frame_ms = interval * 1000.0f;
    if (!fixed) renderer->frame_took(interval);
    // A running average that moves a tenth of the way to the latest rate: at 60, one frame of 1/30
    // s gives 60 + 0.1 * (30 - 60) = 57. The test avoids dividing by zero.
    if (interval > 0) times.frames_per_second += 0.1f * (1.0f / interval - times.frames_per_second);
    if (overlay) overlay->set_frame_times(times);
    // Zero seconds means play until closed. The small tolerance lets a sum of steps that rounding
    // left just short of the limit still count as reaching it.
    if (!fixed && options.seconds > 0 && session.engine().time() >= options.seconds - 1e-9) break;
  }
  // The break after the picture leaves quit false, so this is reached just when the window closed
  // first.
  if (quit && fixed) {
    log.error("the window was closed before the screenshot");
    exit_code = 1;
  }
  session.finish();
  return exit_code;
}

}  // namespace app
