#include "ui/season_panel.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/season.hpp"
#include "ui/screen_names.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

namespace {

// What a fame adds to every earning, in whole per cent.
long long bonus_percent(std::int32_t fame) {
  return std::llround((player::fame_multiplier(fame) - 1) * 100);
}

// The delayed ends of the reveals: a plot or the milk farm of the factory sold is not opened.
constexpr std::array kRevealEnds = {"区域2升级结束", "区域3升级结束", "区域4升级结束",
                                    "牛奶厂建筑结束"};

}  // namespace

void SeasonPanel::bind(platform::ui::Component& view) {
  using platform::ui::Button;
  button_ = screen_names::find_as<Button>(view, screen_names::named("赛季按钮"));
  if (button_) {
    ready_badge_ = screen_names::find(view, screen_names::named("可购买", {"赛季按钮"}));
    button_->on_click().set([this](platform::ui::EventContext&) { open(); });
  }
  start_text_ = screen_names::find(view, screen_names::named("开始赛季文本"));
  panel_ = screen_names::find(view, screen_names::named("赛季界面"));
  start_button_ = screen_names::find_as<Button>(view, screen_names::named("开始新赛季按钮"));
  if (start_button_)
    start_button_->on_click().set([this](platform::ui::EventContext&) { start_new_season(); });
  show();
}

// The HUD's badge shows the fame's bonus once there is fame or a season to sell for it, with a
// sign while selling would bring more; the start screen tells the season and the bonus; the
// goal after the last task names the fame to gain. Written only when one of them changed.
void SeasonPanel::show() {
  const player::Career& career = GameGlobal::career();
  const bool open = player::season_open(GameGlobal::当前角色());
  const std::int32_t gain = player::fame_to_gain(career);
  const std::array<std::int32_t, 5> shown = {career.season, career.fame, open, gain,
                                             screen_.tasks.当前任务 == nullptr};
  if (shown == shown_) return;
  shown_ = shown;
  if (!screen_.tasks.当前任务) show_goal();
  const std::string bonus = std::to_string(bonus_percent(career.fame));
  if (button_) {
    button_->set_visible(career.fame > 0 || career.season > 1 || open);
    button_->set_title(screen_.words("season.hud", fmt::arg("bonus", bonus)));
  }
  if (ready_badge_) ready_badge_->set_visible(open && gain > 0);
  if (start_text_)
    start_text_->set_text(
        career.season > 1 || career.fame > 0
            ? screen_.words("season.start_screen", fmt::arg("season", career.season),
                            fmt::arg("fame", career.fame), fmt::arg("bonus", bonus))
            : std::string());
}

void SeasonPanel::open() {
  if (!screen_.screens) return;
  screen_.screens->set_selected(screen_names::page(screen_names::Screen::new_season));
  const player::Career& career = GameGlobal::career();
  const bool open = player::season_open(GameGlobal::当前角色());
  const std::int32_t next = career.fame + player::fame_to_gain(career);
  if (panel_) {
    if (auto* fame = panel_->child(screen_names::named("赛季名望文本", {"赛季界面"}).name))
      fame->set_text(
          screen_.words("season.fame", fmt::arg("now", career.fame), fmt::arg("next", next)));
    if (auto* bonus = panel_->child(screen_names::named("赛季加成文本", {"赛季界面"}).name))
      bonus->set_text(screen_.words("season.bonus", fmt::arg("now", bonus_percent(career.fame)),
                                    fmt::arg("next", bonus_percent(next))));
    if (auto* about = panel_->child(screen_names::named("赛季说明", {"赛季界面"}).name))
      about->set_text(
          open ? screen_.words("season.ready")
               : screen_.words("season.locked",
                               fmt::arg("stars", player::stars_to_open_season().value_or(0))));
  }
  if (start_button_) {
    start_button_->set_title(screen_.words("season.start", fmt::arg("season", career.season + 1)));
    start_button_->set_muted(!open);
  }
}

// The factory is sold: what it earned while away is paid first (it counts toward the fame),
// then the record starts over, the world and the screen follow, and a pop-up tells the bonus.
void SeasonPanel::start_new_season() {
  PlayerData& record = GameGlobal::当前角色();
  if (!player::season_open(record)) {
    screen_.飘字提示(screen_.words("season.locked",
                                   fmt::arg("stars", player::stars_to_open_season().value_or(0))));
    return;
  }
  screen_.收取离线收益(1);
  for (const char* end : kRevealEnds) screen_.cancel_invoke(end);
  player::Career& career = GameGlobal::career();
  const double money_before = record.金币();
  player::start_new_season(record, career);
  MoneyLedger::current().left_behind += money_before - record.金币();
  screen_.engine().log().info("新赛季 {}: 名望 {}", career.season, career.fame);
  if (GameInit* world = GameInit::Ptr()) {
    for (auto effect : {world->区域2升级特效, world->区域3升级特效, world->区域4升级特效})
      UI_Game::set_active(effect, false);
    world->start_again();
  }
  screen_.restart_star_rating();
  screen_.主页任务显示();
  screen_.刷新数据();
  screen_.返回主界面();
  screen_.show_start_view();
  show();
  GameGlobal::Save();
  screen_.show_reward("fame",
                      screen_.words("season.begun.title", fmt::arg("season", career.season)),
                      screen_.words("season.begun.text", fmt::arg("fame", career.fame),
                                    fmt::arg("bonus", bonus_percent(career.fame))));
}

// After the season's last task the task button names the next goal: the season to open, or
// the fame that selling the factory brings now. It opens the season's panel.
void SeasonPanel::show_goal() {
  const player::Career& career = GameGlobal::career();
  const std::string goal =
      player::season_open(GameGlobal::当前角色())
          ? screen_.words("season.goal.ready", fmt::arg("season", career.season + 1),
                          fmt::arg("fame", player::fame_to_gain(career)))
          : screen_.words("season.goal.locked",
                          fmt::arg("stars", player::stars_to_open_season().value_or(0)),
                          fmt::arg("season", career.season + 1));
  screen_.tasks.主页任务已完成按钮->set_visible(false);
  screen_.tasks.主页任务未完成按钮->set_visible(true);
  screen_.tasks.主页任务未完成按钮->child(screen_names::named("任务文本", {"任务未完成"}).name)
      ->set_text(goal);
}
