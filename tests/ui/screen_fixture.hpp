#pragma once
// A run of the game's screens on the real UI package, tables and strings, stepped at a fixed
// dt. The scene is a small one of the objects the screens touch (tests/fixtures/screen), put
// beside a copy of the real assets.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game_setup.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"
#include "ui/camera_framing.hpp"
#include "ui/tutorial.hpp"
#include "ui/ui_game.hpp"
#include "world/game_components.hpp"
#include "world/game_init.hpp"

namespace screen_test {

namespace fs = std::filesystem;
namespace engine = platform::engine;
namespace ui = platform::ui;

// The real assets with the fixture's scenes and templates beside them, made once a program.
inline const fs::path& assets_dir() {
  struct Dir {
    test::TestFolder folder{"cocoa-screen-assets", test::FolderStart::absent};
    Dir() {
      fs::copy(COCOA_ASSETS, folder, fs::copy_options::recursive);
      fs::copy(fs::path(COCOA_TEST_FIXTURES) / "screen", folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  };
  static const Dir dir;
  return dir.folder;
}

inline constexpr float kDt = 1.0f / 30;
// The UTC time at which every run starts.
inline const std::chrono::system_clock::time_point kNow =
    std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{12};

// A stored record's time of last presence, that many minutes before the run starts.
inline player::DateTime minutes_before_start(double minutes) {
  return player::DateTime::from(kNow -
                                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                    std::chrono::duration<double, std::ratio<60>>(minutes)));
}

class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine_) engine_->shutdown();
    engine_.reset();
  }

  // A new player's first run: no stored record.
  void start(bool developer = false) { boot(nullptr, developer); }
  // A returning player: `prepare` makes the stored record from a new player's one, last
  // present when the run starts unless it says otherwise.
  template <class Prepare>
  void start(Prepare&& prepare, bool developer = false) {
    boot(
        [&](PlayerData& r) {
          r.离线时间 = minutes_before_start(0);
          prepare(r);
        },
        developer);
  }

  void boot(const std::function<void(PlayerData&)>& stored, bool developer) {
    engine_ =
        std::make_unique<engine::Engine>(engine::EngineConfig{assets_dir(), {}, "test", developer});
    engine_->log().set_stderr_level(engine::LogLevel::off);
    engine_->log().set_capture(engine::LogLevel::info);
    engine_->clock().fix_utc(kNow);
    if (!first_time_hints_)
      for (std::string_view key : UI_Game::first_time_hint_keys())
        engine_->preferences().set(key, "seen");
    for (const auto& [key, value] : kept_preferences_) engine_->preferences().set(key, value);
    app::register_game(*engine_, language_);
    if (stored) {
      PlayerData r;
      r.Init();
      stored(r);
      engine_->preferences().set(GameGlobal::kRecordKey, player::encode_record(r));
    }
    auto report = engine_->load_scene("Scenes/screen");
    ASSERT_TRUE(report.ok()) << report.errors.front();
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->step(kDt);
  }
  void run(double seconds) { step(static_cast<int>(seconds / kDt + 0.5)); }

  // A finger's tap on the named component, as a script's click.
  bool click(std::string_view name) {
    const bool clicked = stage().click(name);
    stage().clear_pointer();
    return clicked;
  }

  // The player in the game: entered, tutorial done.
  void enter_finished_player() {
    GameGlobal::当前角色().新手引导已完成 = true;
    ASSERT_TRUE(click("点击进入游戏按钮"));
    step();
  }

  // How often the world was refreshed (each refresh logs this line first).
  std::size_t world_refreshes() const { return engine_->log().captured_count("加载采树工 1"); }

  engine::Engine& engine() { return *engine_; }
  ui::Stage& stage() { return *engine_->service<ui::Stage>(); }
  const ui::Strings& strings() { return stage().strings(); }
  ui::Component& view() { return stage().main_view(); }
  UI_Game& screen() { return *UI_Game::Ptr(); }
  PlayerData& record() { return GameGlobal::当前角色(); }
  int page(std::string_view controller) { return view().controller(controller)->selected(); }
  ui::Component* find(std::string_view name) { return view().child(name); }
  bool shown(std::string_view name) { return find(name)->shown(); }
  engine::SceneObject& object(std::string_view path) { return *engine_->scene().find_path(path); }
  // Where a point of the world shows on the screen, in design pixels.
  ui::Vec2 on_screen(const glm::vec3& world) {
    return framing::screen_point(*engine_->main_camera(), world, stage().full_screen_size());
  }
  void expect_shown_at(const glm::vec3& world, ui::Vec2 at) {
    const ui::Vec2 seen = on_screen(world);
    EXPECT_NEAR(seen.x, at.x, 0.5);
    EXPECT_NEAR(seen.y, at.y, 0.5);
  }

  // Values of the preference store that the next boot starts with, as a restart finds them.
  std::map<std::string, std::string> kept_preferences_;
  // A player who has seen every first-time hint, unless a test of the hints says otherwise: a
  // hint's pop-up would stand in front of what the other tests look at.
  bool first_time_hints_ = false;
  // The language the run is asked for, as --language asks; none: the settings', else the
  // system's.
  std::optional<std::string> language_ = "en";
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace screen_test
