// The game in a browser: the same session, renderers and pointer router as the desktop's
// window, driven by the page. The page passes the command line of `play` from its address:
// ?screenshot=start.png&seconds=3&dt=0.0333 runs fixed steps and writes the last frame as
// `play --screenshot` does; ?dt=0.0333 alone makes every frame that long, for tests that must
// be reproducible. Frames run on the browser's animation frames;
// a hidden page pauses the game and saves as the quit sequence does, closing the page runs
// the quit sequence itself, and a page whose game a newer tab took over stops.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.hpp"
#include "app/run_report.hpp"
#include "app/save.hpp"
#include "app/save_file.hpp"
#include "app/session.hpp"
#include "app/settings_rows.hpp"
#include "app/transfer_code.hpp"
#include "frontend/audio_device.hpp"
#include "frontend/bridge/game_view.hpp"
#include "frontend/bridge/sound_director.hpp"
#include "frontend/frame_clock.hpp"
#include "frontend/image.hpp"
#include "frontend/mixer.hpp"
#include "frontend/picking.hpp"
#include "frontend/renderer.hpp"
#include "frontend/web/page_input.hpp"
#include "platform/web/indexeddb_storage.hpp"
#include "player/game_global.hpp"
#include "player/protected_keys.hpp"
#include "ui/screen_setup.hpp"
#include "world/game_init.hpp"

namespace {

// Where the page packs the assets and the fonts (web/CMakeLists.txt).
constexpr const char* assets_folder = "/assets";
constexpr const char* fonts_folder = "/fonts";
// The buttons that close each panel and pop-up, which the browser's back gesture presses.
constexpr const char* close_buttons[] = {"奖励确定按钮",   "科技面板关闭按钮", "任务关闭按钮",
                                         "离线收益关闭按钮", "加速关闭按钮",     "投资关闭按钮",
                                         "设置关闭按钮",     "解锁关闭按钮"};
// The sounds of the game's good moments, which a phone also feels.
constexpr std::string_view felt_sounds[] = {"purchase", "unlock", "reward"};

frontend::RendererOptions renderer_options() {
  frontend::RendererOptions o;
  o.window.opengl_es = true;
  // A phone's first frames are the cheapest look; the governor raises it while frames keep the
  // rate.
  o.auto_start = frontend::QualityTier::low;
  o.fonts = {std::string(fonts_folder) + "/DejaVuSans.ttf",
             std::string(fonts_folder) + "/DejaVuSans-Bold.ttf",
             {std::filesystem::path(fonts_folder) / "NotoSansSC-Subset.ttf"}};
  return o;
}

class Page {
 public:
  Page(const app::Options& options, bool fixed_dt)
      : options_(options),
        fixed_dt_(fixed_dt || options.screenshot),
        session_(options, [] { return std::make_unique<platform::web::IndexedDbStorage>(); }),
        renderer_(renderer_options()),
        view_(session_.engine(), renderer_),
        audio_(mixer_),
        sound_(session_.engine(), mixer_),
        input_([this](const frontend::InputEvent& e) {
          if (!screenshot()) view_.handle(e);
        }) {
    auto& log = session_.engine().log();
    log.info("drawing with {}", renderer_.window().renderer_name());
    if (!audio_.is_open()) log.warning("{}; the game plays silent", audio_.error());
    if (options.quality) view_.force_quality(frontend::parse_quality_setting(*options.quality));
    if (!session_.start()) throw std::runtime_error("no scene could be loaded");
    offer_saved_game_rows();
    // A short buzz, as the sound setting allows it (the stage queues sounds only while it is on).
    sound_.set_cue_listener([](std::string_view sound) {
      if (std::find(std::begin(felt_sounds), std::end(felt_sounds), sound) != std::end(felt_sounds))
        EM_ASM({ if (navigator.vibrate) navigator.vibrate(25); });
    });
    fixed_frames_ = app::fixed_frames(options.seconds, options.dt);
  }

  app::Session& session() { return session_; }
  frontend::bridge::GameView& view() { return view_; }
  frontend::Renderer& renderer() { return renderer_; }
  bool finished() const { return finished_; }
  long long frames() const { return frames_; }
  // The page's own work in its frames so far (the game's step, the frame's values, the GL calls),
  // in milliseconds.
  double work_ms() const { return work_ms_; }
  bool screenshot_written() const { return screenshot_written_; }
  // When the first frame was drawn, in milliseconds since the page began to load; -1 before.
  double first_frame_ms() const { return first_frame_ms_; }

  // One animation frame; false once the loop should stop.
  bool frame() {
    if (finished_) return false;
    if (hidden_ || held_) return true;
    if (screenshot() && frames_ >= fixed_frames_) return false;
    const double now = emscripten_get_now();
    if (!fixed_dt_) {
      // The browser calls at the display's rate; a lower frame rate (the battery's) skips calls,
      // allowing a few milliseconds for the calls' own jitter.
      const double period = 1000.0 / renderer_.quality().look().frame_rate;
      if (last_frame_ms_ >= 0 && now - last_frame_ms_ < period - 4.0) return true;
      if (last_frame_ms_ >= 0) renderer_.frame_took(float((now - last_frame_ms_) / 1000.0));
      last_frame_ms_ = now;
    }
    session_.step(fixed_dt_ ? float(options_.dt) : clock_.tick(frontend::FrameClock::Clock::now()));
    ++frames_;
    draw();
    work_ms_ += emscripten_get_now() - now;
    if (first_frame_ms_ < 0) first_frame_ms_ = emscripten_get_now();
    if (screenshot() && frames_ == fixed_frames_) write_screenshot();
    return true;
  }

  // A test's own frames: the animation frames are held, and it steps `frames` frames of the
  // fixed dt at once, drawing the last.
  void hold_frames(bool hold) { held_ = hold; }
  void step_frames(int frames) {
    if (finished_) return;
    for (int i = 0; i < frames; ++i) session_.step(float(options_.dt));
    frames_ += frames;
    draw();
  }

  // The page was hidden: no frames, no sound, and the record saved with the time, as the quit
  // sequence saves it, so that a page the browser then throws away pays the time away.
  void hide() {
    if (hidden_ || finished_) return;
    hidden_ = true;
    audio_.set_paused(true);
    if (GameInit::Ptr()) GameInit::Ptr()->保存离线时间();
    session_.engine().preferences().flush();
    platform::web::keep_leaving_copy();  // a phone may kill a hidden page at any moment
  }
  // Back: the time hidden is no game time.
  void show() {
    if (!hidden_) return;
    hidden_ = false;
    clock_.restart();
    last_frame_ms_ = -1;
    audio_.set_paused(false);
  }
  // A newer tab of the game took over: this one stops at once, and without the quit
  // sequence's save, so that it never writes over the game the other tab plays.
  void give_way() {
    if (finished_) return;
    finished_ = true;
    audio_.set_paused(true);
  }
  // The page is closing: the quit sequence, once.
  void finish() {
    if (finished_) return;
    finished_ = true;
    session_.finish();
    platform::web::keep_leaving_copy();
  }

 private:
  bool screenshot() const { return options_.screenshot.has_value(); }

  void draw() {
    view_.build();
    sound_.update();
    view_.draw();
    tell_panel();
    tell_language();
    tell_purchase();
  }

  // The page asks the browser to keep its storage after a purchase: the player has something
  // to lose then, and the tap that bought it lets a browser ask them.
  void tell_purchase() {
    long long levels = 0;
    for (const auto& [name, technology] : GameGlobal::当前角色().科技数据) levels += technology.等级;
    if (levels_seen_ >= 0 && levels > levels_seen_)
      EM_ASM({ if (Module['purchased']) Module['purchased'](); });
    levels_seen_ = levels;
  }

  // The page writes its own texts (its messages) in the game's language.
  void tell_language() {
    const auto* language = session_.engine().service<ScreenLanguage>();
    if (!language || language->language().code == language_told_) return;
    language_told_ = language->language().code;
    EM_ASM({ if (Module['language']) Module['language'](UTF8ToString($0)); },
           std::string(language_told_).c_str());
  }

  // The page keeps a step of the browser's history while a panel is open, so that the back
  // gesture closes the panel before it leaves the page.
  void tell_panel() {
    const bool open = open_panel_close() != nullptr;
    if (open == panel_open_) return;
    panel_open_ = open;
    EM_ASM({ if (Module['panelOpen']) Module['panelOpen']($0); }, open);
  }

 public:
  // The button that closes the open panel or pop-up, if one is open.
  const char* open_panel_close() const {
    if (!view_.stage()) return nullptr;
    for (const char* name : close_buttons)
      if (view_.stage()->shown(name)) return name;
    return nullptr;
  }
  // The back gesture: the open panel closes as its own button closes it.
  void back() {
    auto* stage = view_.stage();
    const char* close = open_panel_close();
    if (!stage || !close) return;
    stage->click(close);
    stage->clear_pointer();
  }

 private:
  // The settings' rows of the saved game: the page can pick a file and hand one out, and it
  // shows the game's transfer code and what keeps the game on this device (the safety row
  // shows once the page knows).
  void offer_saved_game_rows() {
    auto* stage = view_.stage();
    app::offer_setting_row(stage, "导出存档按钮",
                           [] { EM_ASM({ if (Module['exportSave']) Module['exportSave'](); }); });
    app::offer_setting_row(stage, "导入存档按钮",
                           [] { EM_ASM({ if (Module['importSave']) Module['importSave'](); }); });
    app::offer_setting_row(stage, "转移码按钮",
                           [] { EM_ASM({ if (Module['showTransfer']) Module['showTransfer'](); }); });
    app::offer_setting_row(stage, "存档保管按钮",
                           [] { EM_ASM({ if (Module['showTransfer']) Module['showTransfer'](); }); });
  }

  void write_screenshot() {
    auto& log = session_.engine().log();
    try {
      frontend::write_png(renderer_.read_pixels(), *options_.screenshot);
      screenshot_written_ = true;
      log.info("screenshot of {} game seconds written to {}", session_.engine().time(),
               options_.screenshot->string());
    } catch (const std::runtime_error& error) {
      log.error("{}", error.what());
    }
  }

  app::Options options_;
  bool fixed_dt_;
  app::Session session_;
  frontend::Renderer renderer_;
  frontend::bridge::GameView view_;
  frontend::Mixer mixer_;
  frontend::AudioDevice audio_;
  frontend::bridge::SoundDirector sound_;
  frontend::web::PageInput input_;
  frontend::FrameClock clock_;
  long long fixed_frames_ = 0;
  long long frames_ = 0;
  double first_frame_ms_ = -1;
  double last_frame_ms_ = -1;
  double work_ms_ = 0;  // when the last frame began, on the page's clock
  bool hidden_ = false;
  bool held_ = false;
  bool finished_ = false;
  bool screenshot_written_ = false;
  bool panel_open_ = false;
  long long levels_seen_ = -1;
  std::string_view language_told_;
};

std::unique_ptr<Page> page;

// A string for the page's script, which frees it.
char* copy_out(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

EM_BOOL on_frame(double, void*) {
  return page && page->frame();
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (!page) return false;
  if (e->hidden)
    page->hide();
  else
    page->show();
  return false;
}

}  // namespace

// What the page's script and its tests ask of the running game.
extern "C" {

EMSCRIPTEN_KEEPALIVE void cocoa_finish() {
  if (page) page->finish();
}

// The browser's back gesture while a panel is open (the page holds a step of history for it).
EMSCRIPTEN_KEEPALIVE void cocoa_back() {
  if (page) page->back();
}

EMSCRIPTEN_KEEPALIVE void cocoa_give_way() {
  if (page) page->give_way();
}

EMSCRIPTEN_KEEPALIVE double cocoa_first_frame_ms() {
  return page ? page->first_frame_ms() : -1;
}

EMSCRIPTEN_KEEPALIVE void cocoa_hold_frames(int hold) {
  if (page) page->hold_frames(hold != 0);
}

EMSCRIPTEN_KEEPALIVE void cocoa_step_frames(int frames) {
  if (page) page->step_frames(frames);
}

// The game seconds played since the page started: the page counts them towards its reminder.
EMSCRIPTEN_KEEPALIVE double cocoa_game_seconds() {
  return page ? page->session().engine().time() : 0;
}

EMSCRIPTEN_KEEPALIVE int cocoa_screenshot_written() {
  return page && page->screenshot_written();
}

// How the page draws, for its measurements: the quality setting and tier, the scene's size and
// the drawing buffer's, what the scene's drawing holds on the GPU, the frames drawn and the
// milliseconds of its own work in them, as JSON text; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_drawing() {
  if (!page) return nullptr;
  frontend::Renderer& renderer = page->renderer();
  const glm::ivec2 scene = renderer.scene().size();
  const glm::ivec2 drawable = renderer.window().drawable_size();
  return copy_out(fmt::format(
      R"({{"setting":"{}","tier":"{}","scene":[{},{}],"drawable":[{},{}],"gpu_bytes":{},"frames":{},"work_ms":{:.1f}}})",
      frontend::quality_setting_name(renderer.quality().setting()),
      frontend::quality_tier_name(renderer.quality().tier()), scene.x, scene.y, drawable.x,
      drawable.y, renderer.scene().gpu_bytes(), page->frames(), page->work_ms()));
}

// `save export` on the page: the stored record, and what sits beside it, as a checked save
// file, or null when there is no record yet. The caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_export_save() {
  if (!page) return nullptr;
  const auto file = app::save_file_of(page->session().engine().preferences());
  return file ? copy_out(*file) : nullptr;
}

// The same file as a transfer code, or null when there is no record yet. The caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_transfer_code() {
  if (!page) return nullptr;
  const auto file = app::save_file_of(page->session().engine().preferences());
  return file ? copy_out(app::make_transfer_code(*file)) : nullptr;
}

// Whether the browser keeps the page's storage (or the game is installed): the settings say so.
EMSCRIPTEN_KEEPALIVE void cocoa_kept_safe(int safe) {
  if (page) app::show_kept_safe(page->view().stage(), safe != 0);
}

// The longest file that `save import` reads, so that the page refuses a longer one before it
// reads it whole.
EMSCRIPTEN_KEEPALIVE double cocoa_save_file_limit() {
  return double(app::kMaxSaveFileBytes);
}

// Why a save file or a transfer code would not be imported, or null when it would: the page
// asks the player only about one that goes in. The caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_check_save(const char* text) {
  const std::string_view file(text);
  if (file.size() > app::kMaxSaveFileBytes) return copy_out("not a save file: too long");
  const auto save = app::read_save_file_or_code(file);
  return save.record ? nullptr : copy_out(save.error);
}

// `save import` on the page: a save file or a transfer code checked and, when sound, installed
// as save import installs it, after the running game's quit sequence, so that nothing saves
// over it; the page then starts again. Null when installed, else why not (nothing changed).
// The caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_import_save(const char* text) {
  if (!page) return copy_out("the game is not running");
  const std::string_view file(text);
  if (file.size() > app::kMaxSaveFileBytes) return copy_out("not a save file: too long");
  const auto save = app::read_save_file_or_code(file);
  if (!save.record) return copy_out(save.error);
  page->finish();
  app::install_save(page->session().engine().preferences(), save);
  return nullptr;
}

// The run report of `run --headless --report` (seconds, record, controllers, shown
// components) as JSON text; the caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_report() {
  if (!page) return nullptr;
  app::RunReport report;
  report.capture_scene(page->session().engine());
  report.capture_record(page->session().engine());
  return copy_out(report.json().dump());
}

// The text that the shown interface component of that name shows (a button's title as it
// stands), or null when none is shown. The caller frees it.
EMSCRIPTEN_KEEPALIVE char* cocoa_text(const char* name) {
  auto* stage = page ? page->view().stage() : nullptr;
  auto* component = stage ? stage->shown(name) : nullptr;
  return component ? copy_out(component->text()) : nullptr;
}

// Where the shown interface component, or else the active scene object, of that name is on
// the page, in CSS pixels: two floats at `out`; 0 when there is none or it is off screen.
EMSCRIPTEN_KEEPALIVE int cocoa_where(const char* name, float* out) {
  if (!page) return 0;
  auto& view = page->view();
  auto& window = page->renderer().window();
  glm::vec2 pixels;
  if (auto* component = view.stage() ? view.stage()->shown(name) : nullptr) {
    const platform::ui::Vec2 centre = component->absolute_rect().centre();
    pixels = view.pointer().viewport().to_pixels({centre.x, centre.y});
  } else if (auto* object = page->session().engine().find(name)) {
    const glm::vec2 drawable(window.drawable_size());
    pixels =
        glm::vec2(frontend::screen_point(view.scene().view().camera, object->position(), drawable));
    if (pixels.x < 0 || pixels.y < 0 || pixels.x >= drawable.x || pixels.y >= drawable.y) return 0;
  } else {
    return 0;
  }
  const glm::vec2 points = pixels / window.pixel_ratio();
  out[0] = points.x;
  out[1] = points.y;
  return 1;
}

}  // extern "C"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::parse_options(args);
  if (!parsed.options) {
    std::fprintf(stderr, "cocoa-factory: %s\n", parsed.error.c_str());
    return 2;
  }
  app::Options options = *parsed.options;
  options.assets = assets_folder;
  options.data_dir.clear();
  try {
    page =
        std::make_unique<Page>(options, std::find(args.begin(), args.end(), "--dt") != args.end());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cocoa-factory: cannot start: %s\n", e.what());
    EM_ASM({ if (Module['cannotStart']) Module['cannotStart'](UTF8ToString($0)); }, e.what());
    return 1;
  }
  emscripten_set_visibilitychange_callback(nullptr, false, &on_visibility);
  emscripten_request_animation_frame_loop(&on_frame, nullptr);
  return 0;
}
