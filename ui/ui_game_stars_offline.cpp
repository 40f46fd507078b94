// The star rating and the offline earnings of the main screen.

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

void UI_Game::星级初始化() {
  星级进度条->set_value(0);
  星级进度条_1->set_value(0);
  for (auto* row : {&星级列表, &星级列表_1, &星级列表_2})
    for (Image* star : *row) star->set_visible(false);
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
}

void UI_Game::显示离线收益() {
  const PlayerData& record = GameGlobal::当前角色;
  if (!已经进入游戏 || !record.新手引导已完成 || !record.离线时长已计算 ||
      record.离线时长 < GameGlobal::离线最小时长 || 离线收益已领取)
    return;
  c2->set_selected(2);
  _mainView->child("离线收益金币")->set_text(screen_numbers::coins(GameGlobal::获取离线收益()));
  if (离线收益说明) {
    const std::string away = time_away_text(record.离线时长);
    离线收益说明->set_text(record.离线时长 > GameGlobal::离线最大时长
                               ? words("offline.away.capped", fmt::arg("time", away),
                                       fmt::arg("cap", time_away_text(GameGlobal::离线最大时长)))
                               : words("offline.away", fmt::arg("time", away)));
  }
}

// Paid once a run: by the panel's buttons, or at rate 1 when the game ends without them.
void UI_Game::收取离线收益(std::int32_t rate) {
  if (离线收益已领取) return;
  PlayerData& record = GameGlobal::当前角色;
  const double earned = GameGlobal::获取离线收益() * rate;
  record.金币(record.金币() + earned);
  MoneyLedger::current().offline += earned;
  离线收益已领取 = true;
  刷新数据();
  返回主界面();
  显示金币特效();
  GameGlobal::Save();
}
