#include "ui/offline_earnings_panel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/ready_time.hpp"
#include "player/staff.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

namespace {

// The doubled collection comes back this long after it was used.
constexpr player::ReadyTime kDoublerReady(player::kDoublerReadyKey);
constexpr double kDoublerRechargeSeconds = 8 * 3600;

}  // namespace

void OfflineEarningsPanel::bind(platform::ui::Component& view) {
  using screen_names::find;
  using screen_names::named;
  find(view, named("离线收益关闭按钮"))->on_click().set([this](platform::ui::EventContext&) {
    收取离线收益(1);
  });
  find(view, named("离线收益提升按钮"))->on_click().set([this](platform::ui::EventContext&) {
    收取离线收益(1);
  });
  find(view, named("离线收益按钮"))->on_click().set([this](platform::ui::EventContext&) {
    collect_doubled();
  });
  离线收益说明 = find(view, named("离线收益说明"));
  离线双倍按钮 = screen_names::find_as<platform::ui::Button>(view, named("离线收益按钮"));
}

void OfflineEarningsPanel::显示离线收益() {
  const PlayerData& record = GameGlobal::当前角色();
  if (!screen_.已经进入游戏 || !record.新手引导已完成 || !record.离线时长已计算 ||
      record.离线时长 < GameGlobal::离线最小时长 || 离线收益已领取)
    return;
  screen_.screens->set_selected(screen_names::page(screen_names::Screen::offline_earnings));
  show_doubler();
  screen_names::find(*screen_._mainView, screen_names::named("离线收益金币"))
      ->set_text(screen_numbers::coins(GameGlobal::获取离线收益()));
  if (离线收益说明) {
    const std::string away = screen_.time_away_text(record.离线时长);
    // The office manager lifts the cap.
    const double cap = player::offline_cap_minutes(GameGlobal::career());
    离线收益说明->set_text(record.离线时长 > cap
                               ? screen_.words("offline.away.capped", fmt::arg("time", away),
                                               fmt::arg("cap", screen_.time_away_text(cap)))
                               : screen_.words("offline.away", fmt::arg("time", away)));
  }
}

// Paid once a run: by the panel's buttons, or at rate 1 when the game ends without them.
void OfflineEarningsPanel::收取离线收益(std::int32_t rate) {
  if (离线收益已领取) return;
  const double earned = GameGlobal::获取离线收益() * rate;
  GameGlobal::earn(earned);
  MoneyLedger::current().offline += earned;
  离线收益已领取 = true;
  screen_.刷新数据();
  screen_.返回主界面();
  screen_.显示金币特效();
  GameGlobal::Save();
}

// Seconds until the doubled collection is there again; a clock set back makes it wait no
// longer than one recharge.
double OfflineEarningsPanel::doubler_wait() const {
  platform::engine::Engine& engine = screen_.engine();
  return std::min(kDoublerReady.wait(engine.preferences(), engine.utc_now()),
                  kDoublerRechargeSeconds);
}

void OfflineEarningsPanel::show_doubler() {
  if (!离线双倍按钮) return;
  const double wait = doubler_wait();
  离线双倍按钮->set_muted(wait > 0);
  离线双倍按钮->set_title(
      wait > 0 ? screen_.words("offline.double.wait",
                               fmt::arg("time", screen_.time_away_text(std::ceil(wait / 60))))
               : screen_.words("offline.double"));
}

// Doubling is worth keeping for a long absence: once used, it comes back hours later.
void OfflineEarningsPanel::collect_doubled() {
  if (离线收益已领取) return;
  if (doubler_wait() > 0) {
    screen_.飘字提示(screen_.words("offline.double.not_ready"));
    return;
  }
  kDoublerReady.rest(screen_.engine().preferences(), screen_.engine().utc_now(),
                     kDoublerRechargeSeconds);
  收取离线收益(2);
}
