/*
 * Builds a complete game for tests: an engine with its log captured, components, screens and the
 * publisher SDK installed, and the factory scene loaded.
 */
#include "tests/support/game_engine.hpp"

#include <stdexcept>
#include <string>

#include "sdk/publisher_sdk.hpp"
#include "ui/screen_setup.hpp"
#include "world/game_components.hpp"

namespace test {

namespace {

platform::engine::EngineConfig config_of(const GameBoot& boot) {
  platform::engine::EngineConfig config;
  config.assets = boot.assets;
  config.data_dir = boot.data_dir;
  return config;
}

}  // namespace

Game::Game(const GameBoot& boot) : engine(config_of(boot)) {
  engine.log().set_stderr_level(platform::engine::LogLevel::off);
  engine.log().set_capture(boot.capture);
  world::register_game_components(engine.registry());
  install_screens(engine);
  install_publisher_sdk(engine, sdk_, sdk_answers_);
  // The hook sees a fully installed engine but no scene yet, so its changes are in place when the
  // factory loads.
  if (boot.before_start) boot.before_start(engine);
  const auto report = engine.load_scene("Scenes/factory");
  if (!report.ok()) {
    std::string text = "the factory scene does not load:";
    for (const auto& e : report.errors) text += "\n  " + e;
    // Throwing from the constructor means no caller ever holds a half-loaded game.
    throw std::runtime_error(text);
  }
}

std::unique_ptr<Game> make_game_engine(const GameBoot& boot) {
  return std::make_unique<Game>(boot);
}

}  // namespace test
