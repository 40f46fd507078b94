#pragma once
// GameInit, the world owner: starts and ends a run (the UI strings, the player record, the
// tables, the task flags, the world refresh), stamps and saves the time of the player's
// presence every 5 seconds, and holds the scene's references to the world, which every other
// class reaches through Ptr.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/stations.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/game_state.hpp"
#include "platform/engine/handles.hpp"

class GameInit : public platform::engine::Component, public chain::Stations {
 public:
  // What one running game keeps of these (platform/engine/game_state.hpp).
  struct PerGame {
    GameInit* Ptr = nullptr;
    std::function<void(std::int32_t rate)> collect_offline_earnings;
  };
  static PerGame& per_game() { return platform::engine::per_game<PerGame>(); }
  static void declare(platform::engine::Declaration<GameInit>& d);

  // The live instance: set as the first step of start-up; cleared only when the component
  // itself goes away, so that nothing reads a dead one.
  static GameInit*& Ptr() { return per_game().Ptr; }

  // Set by the main screen while it lives: collects the offline earnings not yet collected in
  // this run at the given rate (`UI_Game.收取离线收益`). Unset, the shutdown pays nothing.
  static std::function<void(std::int32_t rate)>& collect_offline_earnings() {
    return per_game().collect_offline_earnings;
  }

  ~GameInit() override;

  void on_created() override;
  void on_first_frame() override;
  void on_application_quit() override;
  void on_destroyed() override;

  // Stamps the record's time of presence with the current UTC time and saves it.
  void 保存离线时间();
  // Shows, hides and enables the world's objects to match the player's levels.
  void 刷新游戏数据();
  // The world reset: every worker, vehicle and station back to its starting state, and the
  // transient objects destroyed. Each station is reached through its operation "Init".
  void Init();
  // Copies the record's reached and rewarded task ids onto the task rows' flags.
  void 刷新任务列表();
  // The world of a new season: every station back to its start, the task flags those of the
  // record as it now is, and what is shown as its levels call for.
  void start_again();
  // Marks reached every task of that area and technology whose level the technology now has.
  void 刷新任务进度(std::string_view 区域名称, std::string_view 科技名称);

 private:
  void install_ui_strings();
  // Before the tables: a new player's record, or the stored text to settle.
  void load_record();
  // Once the tables are loaded: the stored record checked and made current, or a new one.
  void settle_record();
  void settle_career();
  void keep_before_repair(std::string_view key, std::string_view what, const std::string& stored,
                          const std::vector<std::string>& repairs);
  // The version of the tables the stored record was last brought up to, kept beside it.
  std::int32_t stored_tables_version();
  void note_tables_version();
  void shut_down();

  // Some copy held a record; the newest usable one, when any.
  bool record_found_ = false;
  std::optional<std::string> stored_record_;
  // The quit and the destruction after it both save; the log tells of the exit save once.
  bool exit_save_logged_ = false;
};
