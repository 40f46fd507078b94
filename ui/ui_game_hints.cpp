// First-time hints for what the tutorial leaves out: the tasks, the side buttons, the area
// upgrade and the unlock spots on the map. Each shows once, in the reward pop-up, the first
// time its thing is on the main HUD after the tutorial, but not while the camera shows a new
// part of the map; that it was seen is kept beside the record, under a preference key of its
// own.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "ui/screen_names.hpp"
#include "ui/ui_game.hpp"

namespace {

struct Hint {
  const char* key;   // its preference key and the stem of its text ids
  const char* icon;
  std::array<const char*, 5> shown_by;  // components of the view, or scene objects for a spot
  bool on_map;
  bool in_panel;  // shown by the technology panel too; the HUD's own buttons are under it then
};

constexpr std::array kHints = {
    Hint{"hint.tasks", "task", {"任务未完成", "任务完成"}, false, false},
    Hint{"hint.boosts", "boost_income",
         {"视频激励显示按钮", "采集加速显示按钮", "叉车加速显示按钮", "货车加速显示按钮", "投资显示按钮"},
         false, false},
    Hint{"hint.area_upgrade", "arrow_up", {"区域升级按钮"}, false, true},
    Hint{"hint.unlock_spots", "unlock", {"解锁1", "电池组1加号", "办公室锁"}, true, false},
};

}  // namespace

std::vector<std::string_view> UI_Game::first_time_hint_keys() {
  std::vector<std::string_view> keys;
  for (const Hint& hint : kHints) keys.push_back(hint.key);
  return keys;
}

void UI_Game::show_first_time_hints() {
  const PlayerData& record = GameGlobal::当前角色;
  if (!_mainView || !record.新手引导已完成 || rewards.busy() || engine().time() < hints_wait_until_)
    return;
  auto& preferences = engine().preferences();
  for (const Hint& hint : kHints) {
    if (preferences.get(hint.key)) continue;
    bool seen = false;
    for (const char* name : hint.shown_by) {
      if (!name) break;
      if (hint.on_map) {
        const auto* spot = engine().find(name);
        seen = seen || (spot && spot->active() &&
                        screens->selected() == screen_names::page(screen_names::Screen::hud));
      } else {
        const auto* c = _mainView->child(name);
        seen = seen ||
               (c && c->visible() &&
                (screens->selected() == screen_names::page(screen_names::Screen::hud) ||
                 (hint.in_panel &&
                  screens->selected() == screen_names::page(screen_names::Screen::technology))));
      }
    }
    if (!seen) continue;
    preferences.set(hint.key, "seen");
    const std::string stem = hint.key;
    show_reward(hint.icon, words(stem + ".title"), words(stem + ".text"));
    return;  // one at a time
  }
}
