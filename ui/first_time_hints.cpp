/*
 * Shows at most one unseen hint per call, for the first entry of a fixed table whose component or
 * map object is on show. A preference key for each hint records that it was seen, so later calls
 * pass over it and reach the next. Nothing shows before the tutorial is done, while the rewards
 * are busy or before the time set by wait_until.
 */
#include "ui/first_time_hints.hpp"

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
  const char* key;  // its preference key and the stem of its text ids
  const char* icon;
  std::array<const char*, 5> shown_by;  // components of the view, or scene objects for a spot
  bool on_map;
  bool in_panel;  // shown by the technology panel too; the HUD's own buttons are under it then
};

// The order is the priority: when several things are on show, the earliest unseen entry wins and
// the others wait for later calls.
constexpr std::array kHints = {
    Hint{"hint.tasks", "task", {"任务未完成", "任务完成"}, false, false},
    Hint{"hint.boosts",
         "boost_income",
         {"视频激励显示按钮", "采集加速显示按钮", "叉车加速显示按钮", "货车加速显示按钮",
          "投资显示按钮"},
         false,
         false},
    Hint{"hint.area_upgrade", "arrow_up", {"区域升级按钮"}, false, true},
    Hint{"hint.unlock_spots", "unlock", {"解锁1", "电池组1加号", "办公室锁"}, true, false},
};

}  // namespace

std::vector<std::string_view> FirstTimeHints::keys() {
  std::vector<std::string_view> keys;
  for (const Hint& hint : kHints) keys.push_back(hint.key);
  return keys;
}

void FirstTimeHints::show() {
  const PlayerData& record = GameGlobal::当前角色();
  platform::engine::Engine& engine = screen_.engine();
  if (!screen_._mainView || !record.新手引导已完成 || screen_.rewards.busy() ||
      engine.time() < wait_until_)
    return;
  auto& preferences = engine.preferences();
  for (const Hint& hint : kHints) {
    if (preferences.get(hint.key)) continue;
    bool seen = false;
    for (const char* name : hint.shown_by) {
      // Names fill the five slots from the front and the rest are null, so the first null ends the
      // list.
      if (!name) break;
      if (hint.on_map) {
        const auto* spot = engine.find(name);
        // One name on show is enough. Map objects count only while the HUD page is selected, since
        // they can be active behind another page.
        seen =
            seen || (spot && spot->active() &&
                     screen_.screens->selected() == screen_names::page(screen_names::Screen::hud));
      } else {
        const auto* c = screen_._mainView->child(name);
        seen = seen ||
               (c && c->visible() &&
                (screen_.screens->selected() == screen_names::page(screen_names::Screen::hud) ||
                 (hint.in_panel && screen_.screens->selected() ==
                                       screen_names::page(screen_names::Screen::technology))));
      }
    }
    if (!seen) continue;
    // Noted before the pop-up is requested, so the next call already skips this hint.
    preferences.set(hint.key, "seen");
    const std::string stem = hint.key;
    screen_.show_reward(hint.icon, screen_.words(stem + ".title"), screen_.words(stem + ".text"));
    return;  // one at a time
  }
}
