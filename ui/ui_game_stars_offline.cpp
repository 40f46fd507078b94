// The star rating and the offline earnings of the main screen.

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/ui/button.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/ready_time.hpp"
#include "player/staff.hpp"
#include "player/star_rules.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

namespace {

// The doubled collection comes back this long after it was used.
constexpr player::ReadyTime kDoublerReady(player::kDoublerReadyKey);
constexpr double kDoublerRechargeSeconds = 8 * 3600;

std::string rule_text_id(const player::StarRule& rule) {
  switch (rule.kind) {
    case player::StarRule::Kind::every_area_at:
      return "star.rule.areas";
    case player::StarRule::Kind::every_facility:
      return "star.rule.facilities";
    case player::StarRule::Kind::whole_factory:
      return "star.rule.top";
  }
  return "star.rule.top";
}

}  // namespace

void UI_Game::星级初始化() {
  星级进度条->set_value(0);
  星级进度条_1->set_value(0);
  for (auto* row : {&星级列表, &星级列表_1, &星级列表_2})
    for (Image* star : *row) star->set_visible(false);
}

void UI_Game::restart_star_rating() {
  stars_shown_ = 0;
  升星();
}

void UI_Game::升星() {
  星级初始化();
  const std::int32_t stars = GameGlobal::当前角色.当前星级;
  for (auto* row : {&星级列表, &星级列表_1, &星级列表_2})
    for (std::size_t i = 0; i < row->size(); ++i)
      (*row)[i]->set_visible(static_cast<std::int32_t>(i) < stars);
  星级进度条->set_value(stars);
  星级进度条_1->set_value(stars);
  // A star gained in this run is shown as such; the first drawing only notes the rating.
  if (stars_shown_ >= 0 && stars > stars_shown_)
    show_reward("star", words("reward.star.title"),
                words("reward.star.text", fmt::arg("stars", stars),
                      fmt::arg("most", GameGlobal::最大星级)));
  stars_shown_ = stars;
  show_star_bonus();
}

bool UI_Game::award_stars() {
  if (!player::catch_up_stars(GameGlobal::当前角色)) return false;
  升星();
  return true;
}

// Beside the stars: what they add to every sale, and what earns the next one.
void UI_Game::show_star_bonus() {
  const PlayerData& record = GameGlobal::当前角色;
  const auto percent = static_cast<long long>(std::lround(
      (player::star_multiplier(record.当前星级) - 1) * 100));
  if (星级加成文本)
    星级加成文本->set_text(percent > 0 ? words("star.bonus", fmt::arg("percent", percent))
                                       : words("star.bonus.none"));
  if (!下一颗星文本) return;
  const player::StarRule* next = player::next_star_rule(record);
  下一颗星文本->set_text(
      next ? words("star.next", fmt::arg("rule", words(rule_text_id(*next),
                                                         fmt::arg("level", next->area_level))),
                   fmt::arg("percent", std::lround(player::kStarBonus * 100)))
           : words("star.all"));
}

void UI_Game::显示离线收益() {
  const PlayerData& record = GameGlobal::当前角色;
  if (!已经进入游戏 || !record.新手引导已完成 || !record.离线时长已计算 ||
      record.离线时长 < GameGlobal::离线最小时长 || 离线收益已领取)
    return;
  screens->set_selected(screen_names::page(screen_names::Screen::offline_earnings));
  show_doubler();
  screen_names::find(*_mainView, screen_names::named("离线收益金币"))
      ->set_text(screen_numbers::coins(GameGlobal::获取离线收益()));
  if (离线收益说明) {
    const std::string away = time_away_text(record.离线时长);
    // The office manager lifts the cap.
    const double cap = player::offline_cap_minutes(GameGlobal::career);
    离线收益说明->set_text(record.离线时长 > cap
                               ? words("offline.away.capped", fmt::arg("time", away),
                                       fmt::arg("cap", time_away_text(cap)))
                               : words("offline.away", fmt::arg("time", away)));
  }
}

// Paid once a run: by the panel's buttons, or at rate 1 when the game ends without them.
void UI_Game::收取离线收益(std::int32_t rate) {
  if (离线收益已领取) return;
  const double earned = GameGlobal::获取离线收益() * rate;
  GameGlobal::earn(earned);
  MoneyLedger::current().offline += earned;
  离线收益已领取 = true;
  刷新数据();
  返回主界面();
  显示金币特效();
  GameGlobal::Save();
}

// Seconds until the doubled collection is there again; a clock set back makes it wait no
// longer than one recharge.
double UI_Game::doubler_wait() const {
  return std::min(kDoublerReady.wait(engine().preferences(), engine().utc_now()),
                  kDoublerRechargeSeconds);
}

void UI_Game::show_doubler() {
  if (!离线双倍按钮) return;
  const double wait = doubler_wait();
  离线双倍按钮->set_muted(wait > 0);
  离线双倍按钮->set_title(
      wait > 0 ? words("offline.double.wait", fmt::arg("time", time_away_text(std::ceil(wait / 60))))
               : words("offline.double"));
}

// Doubling is worth keeping for a long absence: once used, it comes back hours later.
void UI_Game::collect_doubled() {
  if (离线收益已领取) return;
  if (doubler_wait() > 0) {
    飘字提示(words("offline.double.not_ready"));
    return;
  }
  kDoublerReady.rest(engine().preferences(), engine().utc_now(), kDoublerRechargeSeconds);
  收取离线收益(2);
}
