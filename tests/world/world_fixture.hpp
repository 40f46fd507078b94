#pragma once
// A data folder of its own for each world test, a fixed UTC clock, and the real game booted
// on the shipped assets over that folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/files.hpp"
#include "tests/support/game_engine.hpp"
#include "world/game_init.hpp"

namespace test {

class WorldTest : public ::testing::Test {
 protected:
  using UtcTime = platform::engine::Clock::UtcTime;
  static inline const UtcTime kStart =
      std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9};

  // Starts the game with the UTC clock at `utc`; `prepare` runs on the engine first.
  platform::engine::Engine& boot(UtcTime utc = kStart,
                                 std::function<void(platform::engine::Engine&)> prepare = {}) {
    game_.reset();
    game_ = make_game_engine({.data_dir = dir_, .before_start = [=](auto& engine) {
                                engine.clock().fix_utc(utc);
                                if (prepare) prepare(engine);
                              }});
    return game_->engine;
  }
  platform::engine::Engine& engine() { return game_->engine; }
  GameInit& owner() { return *GameInit::Ptr(); }
  // Ends the run (quit, then destruction) and drops the engine; the data folder stays.
  void end_run() {
    game_->engine.shutdown();
    game_.reset();
  }

  // The data folder, which the game makes; declared first, so that it outlives the game.
  TestFolder dir_{"cocoa-world", FolderStart::absent};
  std::unique_ptr<Game> game_;
};

}  // namespace test
