// The four timed boosts and the investment of the main screen.

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/ready_time.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

namespace {

constexpr player::ReadyTime kDoubleIncomeReady(player::kDoubleIncomeReadyKey);
// The rest is noted when the boost starts, so it spans the boost itself as well as the cool-down
// after it.
constexpr double kDoubleIncomeRest = UI_Game::kDoubleIncomeSeconds + UI_Game::kDoubleIncomeCoolDown;

// These factors are assigned to the record, not multiplied into it, so starting a boost twice does
// not stack; the end of a boost sets 1.0 again.
constexpr float kHarvestBoost = 1.75f;
constexpr float kForkliftBoost = 1.25f;
constexpr float kTruckBoost = 1.25f;

}  // namespace

// Shows or hides a boost's timer; hidden, its remaining time is the full duration again.
void UI_Game::show_timer(Image* background, TextField* text, float& remaining, float full,
                         bool shown, std::string words) {
  background->set_visible(shown);
  text->set_visible(shown);
  text->set_text(std::move(words));
  // 计时 leaves the remaining time at zero or below. Without this reset the next boost of the kind
  // would end on its first frame.
  if (!shown) remaining = full;
}

void UI_Game::工人加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(工人加速BUFF背景, 工人加速BUFF文本, 工人加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void UI_Game::叉车加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(叉车加速BUFF背景, 叉车加速BUFF文本, 叉车加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void UI_Game::货车加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(货车加速BUFF背景, 货车加速BUFF文本, 货车加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void UI_Game::视频激励BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(视频激励BUFF背景, 视频激励BUFF文本, 视频激励BUFF持续时间, kDoubleIncomeSeconds,
             是否显示, std::move(文本));
}

void UI_Game::BUFF初始化() {
  // Hiding the four timers also sets their remaining times back to full.
  工人加速BUFF显示(false, "");
  叉车加速BUFF显示(false, "");
  货车加速BUFF显示(false, "");
  视频激励BUFF显示(false, "");
  采集加速显示按钮->set_visible(true);
  叉车加速显示按钮->set_visible(true);
  货车加速显示按钮->set_visible(true);
  // Double income still resting from an earlier run comes back when its rest is over (a clock
  // set back makes it wait no longer than one rest).
  const double wait = std::min(
      kDoubleIncomeReady.wait(engine().preferences(), engine().utc_now()), kDoubleIncomeRest);
  // With no wait left, the button is not touched. Otherwise it stays hidden for the rest of the
  // wait and returns through the method named here, which declare registers.
  if (wait > 0) {
    视频激励显示按钮->set_visible(false);
    invoke("视频激励显示按钮显示", wait);
  }
}

std::string UI_Game::speed_boost_started() const {
  return words("message.boost", fmt::arg("seconds", kSpeedBoostSeconds));
}

void UI_Game::开始双倍收益() {
  // Must be tested before the flag is set below. A second call while income is already doubled
  // then leaves the stored ready time as it was.
  if (!GameGlobal::双倍收益())
    kDoubleIncomeReady.rest(engine().preferences(), engine().utc_now(), kDoubleIncomeRest);
  GameGlobal::双倍收益() = true;
  // Showing a timer does not refill it, so a repeated start only writes the current remaining time
  // again.
  视频激励BUFF显示(true, screen_numbers::duration(视频激励BUFF持续时间));
  飘字提示(words("message.double_income", fmt::arg("minutes", kDoubleIncomeSeconds / 60)));
}

// The timer counts from the boost's own remaining time.
void UI_Game::start_speed_boost(SpeedBoost boost) {
  PlayerData& record = GameGlobal::当前角色();
  // Sets the factor and shows the timer but gives no message; the three methods that start a
  // single boost add it.
  switch (boost) {
    case SpeedBoost::harvest:
      record.采集加速比例 = kHarvestBoost;
      工人加速BUFF显示(true, screen_numbers::duration(工人加速BUFF持续时间));
      break;
    case SpeedBoost::forklift:
      record.叉车加速比例 = kForkliftBoost;
      叉车加速BUFF显示(true, screen_numbers::duration(叉车加速BUFF持续时间));
      break;
    case SpeedBoost::truck:
      record.货车加速比例 = kTruckBoost;
      货车加速BUFF显示(true, screen_numbers::duration(货车加速BUFF持续时间));
      break;
  }
}

void UI_Game::开始采集加速() {
  start_speed_boost(SpeedBoost::harvest);
  飘字提示(speed_boost_started());
}

void UI_Game::开始叉车加速() {
  start_speed_boost(SpeedBoost::forklift);
  飘字提示(speed_boost_started());
}

void UI_Game::开始货车加速() {
  start_speed_boost(SpeedBoost::truck);
  飘字提示(speed_boost_started());
}

void UI_Game::计时(bool running, float& remaining, TimerDisplay show, Button* entry,
                   void (UI_Game::*end)()) {
  // Counts one boost down by a frame. With 0.01 seconds left and a frame of 0.02 the rest becomes
  // -0.01, and the boost ends in this same frame.
  if (!running) return;
  remaining -= frame_time();
  (this->*show)(true, screen_numbers::duration(remaining));
  // The entry button is hidden here, while the timer runs, and not by the methods that start a
  // boost.
  entry->set_visible(false);
  // Comes last because the end hides the timer and refills the remaining time; a show(true) after
  // it would bring the timer back.
  if (remaining <= 0) (this->*end)();
}

// A boost's end, its effect already off: the timer hidden, the entry back after the cool-down.
void UI_Game::boost_ended(void (UI_Game::*show)(bool, std::string), const char* entry_shown,
                          double cool_down) {
  (this->*show)(false, "");
  // The delayed call finds its method by name, so entry_shown must be a name registered in
  // declare.
  invoke(entry_shown, cool_down);
}

void UI_Game::双倍收益关闭() {
  // The button returns one cool-down from now, which matches the rest noted at the start, as that
  // covered the boost's duration plus this cool-down.
  GameGlobal::双倍收益() = false;
  boost_ended(&UI_Game::视频激励BUFF显示, "视频激励显示按钮显示", kDoubleIncomeCoolDown);
}

void UI_Game::采集加速关闭() {
  // 1.0 is the factor without a boost; the same holds for the forklift and the truck below.
  GameGlobal::当前角色().采集加速比例 = 1.0f;
  boost_ended(&UI_Game::工人加速BUFF显示, "采集加速显示按钮显示", kSpeedBoostCoolDown);
}

void UI_Game::叉车加速关闭() {
  GameGlobal::当前角色().叉车加速比例 = 1.0f;
  boost_ended(&UI_Game::叉车加速BUFF显示, "叉车加速显示按钮显示", kSpeedBoostCoolDown);
}

void UI_Game::货车加速关闭() {
  GameGlobal::当前角色().货车加速比例 = 1.0f;
  boost_ended(&UI_Game::货车加速BUFF显示, "货车加速显示按钮显示", kSpeedBoostCoolDown);
}

// This and the four methods below take no arguments, since delayed calls reach them by name alone
// once a cool-down is over.
void UI_Game::采集加速显示按钮显示() {
  采集加速显示按钮->set_visible(true);
}
void UI_Game::叉车加速显示按钮显示() {
  叉车加速显示按钮->set_visible(true);
}
void UI_Game::货车加速显示按钮显示() {
  货车加速显示按钮->set_visible(true);
}
void UI_Game::视频激励显示按钮显示() {
  视频激励显示按钮->set_visible(true);
}
void UI_Game::投资显示按钮显示() {
  投资显示按钮->set_visible(true);
}

void UI_Game::计算投资() {
  // The amount is worked out once and kept: the dialog, the message and the payment all read this
  // field, so the player gets the sum that was shown even if earnings change meanwhile.
  投资获得金币 = static_cast<double>(GameGlobal::当前角色().离线1分钟收益() * kInvestmentMinutes) *
                 GameGlobal::earnings_multiplier();
  投资界面文本->set_text(screen_numbers::coins(投资获得金币));
  if (投资说明) 投资说明->set_text(words("invest.text", fmt::arg("minutes", kInvestmentMinutes)));
}

void UI_Game::收取投资() {
  pay_investment(
      words("message.collected", fmt::arg("amount", screen_numbers::coins(投资获得金币))));
}

void UI_Game::pay_investment(std::string_view message) {
  engine().log().info("投资获得金币: {}", 投资获得金币);
  // The order matters: the money is added first, so that both the save and the refreshed display
  // below include it.
  GameGlobal::earn(投资获得金币);
  MoneyLedger::current().investment += 投资获得金币;
  GameGlobal::Save();
  刷新数据();
  显示金币特效();
  飘字提示(message);
  // The offer goes away once paid and comes back after its cool-down, so it cannot be taken twice
  // in a row.
  投资显示按钮->set_visible(false);
  invoke("投资显示按钮显示", kInvestmentCoolDown);
}
