#pragma once
// The real game booted in a test: every component class registered, the screens and the local
// SDK stand-in installed, the statics of the game reset, and the factory scene of the shipped assets
// loaded (so GameInit has run its start-up). Throws when the scene does not load cleanly.
//
//   auto game = test::make_game_engine({.data_dir = dir});
//   game->engine.step(0.125f);

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/android/java_message_queue.hpp"
#include "platform/engine/engine.hpp"
#include "sdk/kesto_hw_sdk_local.hpp"

namespace test {

struct GameBoot {
  // Where the preference file lives; empty keeps the preferences in memory.
  std::filesystem::path data_dir;
  std::filesystem::path assets = COCOA_ASSETS;
  // Runs on the engine before the scene loads, so before start-up: fix the UTC clock, store
  // a record, install services.
  std::function<void(platform::engine::Engine&)> before_start;
  // The log lines kept for the test to read (stderr stays quiet).
  platform::engine::LogLevel capture = platform::engine::LogLevel::info;
};

class Game {
 public:
  explicit Game(const GameBoot& boot);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  platform::android::JavaMessageQueue sdk_answers_;
  KestoHwSDKLocal sdk_{sdk_answers_};

 public:
  platform::engine::Engine engine;
};

std::unique_ptr<Game> make_game_engine(const GameBoot& boot = {});

}  // namespace test
