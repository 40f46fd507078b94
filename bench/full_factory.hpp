#pragma once
// The shipped game as the command line runs it, for the benchmarks: a Session on the real
// assets and a data folder of its own, the player's levels set (every one at its top, the
// counts at a level, or a new player's), then primed for some game time.
// One at a time: the game keeps its state in statics, which the destructor resets.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/session.hpp"
#include "data/production_table.hpp"
#include "data/vocabulary.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"

namespace bench {

// The technologies that set how many agents are at work.
inline constexpr data::Tech kCountTechs[] = {data::Tech::人工数量, data::Tech::叉车数量,
                                             data::Tech::货车数量};

class FullFactory {
 public:
  static constexpr float kWindowDt = 1.0f / 60;
  using Levels = std::function<void(PlayerData&)>;

  // Every technology level at its top, past the start screen.
  static void at_top(PlayerData& record) {
    record.新手引导已完成 = true;
    record.levelUptoMax();
  }
  // The same with every count technology at `level` (capped at its top).
  static Levels counts_at(int level) {
    return [level](PlayerData& record) {
      at_top(record);
      for (data::Tech tech : kCountTechs) {
        const auto* top = 生产配置表::GetDef_2(data::name(data::area_of(tech)), data::name(tech),
                                               GameGlobal::区域最大等级);
        record.科技数据.find(tech)->等级 = std::min(level, top ? top->等级上限 : 1);
      }
      if (GameGlobal::world_refresh()) GameGlobal::world_refresh()();
    };
  }
  // A new player's run as the command line makes it: no levels set, nothing pressed.
  static void new_player(PlayerData&) {}

  // `command`: the command line's that runs the game, "play" for the window; "run" (headless)
  // and "simulate" draw nothing.
  FullFactory(double prime_seconds, const Levels& levels, const std::string& command = "play")
      : dir_(std::filesystem::temp_directory_path() /
             ("cocoa-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    session = std::make_unique<app::Session>(options_of(dir_, command));
    session->start();
    stage = session->engine().service<platform::ui::Stage>();
    levels(GameGlobal::当前角色());
    if (stage && GameGlobal::当前角色().新手引导已完成) {
      stage->click("点击进入游戏按钮");
      stage->clear_pointer();  // the finger is lifted, as a script's click does
    }
    for (double t = 0; t < prime_seconds; t += kWindowDt) session->step(kWindowDt);
  }
  static app::Options options_of(const std::filesystem::path& data_dir,
                                 const std::string& command = "play") {
    app::Options options;
    options.command = command;
    options.assets = COCOA_ASSETS;
    options.data_dir = data_dir;
    options.log_level = platform::engine::LogLevel::off;
    return options;
  }
  ~FullFactory() {
    session.reset();
    std::filesystem::remove_all(dir_);
  }
  FullFactory(const FullFactory&) = delete;
  FullFactory& operator=(const FullFactory&) = delete;

  platform::engine::Engine& engine() { return session->engine(); }
  // Active components with a frame tick: the agents at work and everything else that moves.
  double ticking() {
    double n = 0;
    engine().scene().for_each_active([&](platform::engine::Component& c) { n += c.type().ticks; });
    return n;
  }

  std::unique_ptr<app::Session> session;
  platform::ui::Stage* stage = nullptr;

 private:
  std::filesystem::path dir_;
};

}  // namespace bench
