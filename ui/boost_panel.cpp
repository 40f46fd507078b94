/*
 * Runs four timed boosts and an investment payout from the HUD. A start handler switches an effect
 * on and shows its timer; update counts each running boost down by the frame time, and at zero its
 * end handler switches the effect off, hides the timer and has the screen bring the entry button
 * back after a cool-down. Whether a boost runs is read from GameGlobal's double-income flag or
 * from the record's speed factors, while the remaining times are kept here. The investment is
 * worked out when its entry is clicked and paid later from that kept figure.
 */
#include "ui/boost_panel.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "player/ready_time.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"

namespace {

constexpr player::ReadyTime kDoubleIncomeReady(player::kDoubleIncomeReadyKey);
// The rest is counted from the boost's start, so it spans the running time too: 300 + 1800 = 2100
// seconds.
constexpr double kDoubleIncomeRest =
    BoostPanel::kDoubleIncomeSeconds + BoostPanel::kDoubleIncomeCoolDown;

// Each factor must stay above 1, because update takes a factor above 1 as the sign that the boost
// runs.
constexpr float kHarvestBoost = 1.75f;
constexpr float kForkliftBoost = 1.25f;
constexpr float kTruckBoost = 1.25f;

}  // namespace

void BoostPanel::bind(platform::ui::Component& view) {
  using screen_names::find;
  using screen_names::find_as;
  using screen_names::named;
  投资界面文本 = find_as<TextField>(view, named("投资界面文本"));
  投资说明 = find(view, named("投资说明"));
  视频激励显示按钮 = find_as<Button>(view, named("视频激励显示按钮"));
  投资显示按钮 = find_as<Button>(view, named("投资显示按钮"));
  投资显示按钮->on_click().set<&BoostPanel::计算投资>(this);
  采集加速显示按钮 = find_as<Button>(view, named("采集加速显示按钮"));
  叉车加速显示按钮 = find_as<Button>(view, named("叉车加速显示按钮"));
  货车加速显示按钮 = find_as<Button>(view, named("货车加速显示按钮"));
  // The references point at the panel's own pointer fields, so the loop below fills those fields
  // and not copies. The number ends the layout names, as in 计时背景1.
  struct Timer {
    Image*& background;
    TextField*& text;
    int number;
  };
  for (const Timer& timer :
       {Timer{工人加速BUFF背景, 工人加速BUFF文本, 1}, Timer{叉车加速BUFF背景, 叉车加速BUFF文本, 2},
        Timer{货车加速BUFF背景, 货车加速BUFF文本, 3},
        Timer{视频激励BUFF背景, 视频激励BUFF文本, 4}}) {
    timer.background = view.child_as<Image>("计时背景" + std::to_string(timer.number));
    timer.background->set_visible(false);
    timer.text = view.child_as<TextField>("计时文本" + std::to_string(timer.number));
    timer.text->set_visible(false);
  }
  // Comes after the lookups above, since it uses the timers and the entry buttons without a null
  // check.
  BUFF初始化();
  find(view, named("视频激励按钮"))->on_click().set<&BoostPanel::开始双倍收益>(this);
  find(view, named("投资按钮"))->on_click().set<&BoostPanel::收取投资>(this);
  find(view, named("采集加速按钮"))->on_click().set<&BoostPanel::开始采集加速>(this);
  find(view, named("叉车加速按钮"))->on_click().set<&BoostPanel::开始叉车加速>(this);
  find(view, named("货车加速按钮"))->on_click().set<&BoostPanel::开始货车加速>(this);
}

// Remaining times go in by reference, so the countdown and the end handler's reset work on the
// same field.
void BoostPanel::update() {
  const PlayerData& record = GameGlobal::当前角色();
  计时(GameGlobal::双倍收益(), 视频激励BUFF持续时间, &BoostPanel::视频激励BUFF显示,
       视频激励显示按钮, &BoostPanel::双倍收益关闭);
  计时(record.采集加速比例 > 1.0f, 工人加速BUFF持续时间, &BoostPanel::工人加速BUFF显示,
       采集加速显示按钮, &BoostPanel::采集加速关闭);
  计时(record.叉车加速比例 > 1.0f, 叉车加速BUFF持续时间, &BoostPanel::叉车加速BUFF显示,
       叉车加速显示按钮, &BoostPanel::叉车加速关闭);
  计时(record.货车加速比例 > 1.0f, 货车加速BUFF持续时间, &BoostPanel::货车加速BUFF显示,
       货车加速显示按钮, &BoostPanel::货车加速关闭);
}

// Shows or hides a boost's timer; hidden, its remaining time is the full duration again.
void BoostPanel::show_timer(Image* background, TextField* text, float& remaining, float full,
                            bool shown, std::string words) {
  background->set_visible(shown);
  text->set_visible(shown);
  text->set_text(std::move(words));
  if (!shown) remaining = full;
}

void BoostPanel::工人加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(工人加速BUFF背景, 工人加速BUFF文本, 工人加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void BoostPanel::叉车加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(叉车加速BUFF背景, 叉车加速BUFF文本, 叉车加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void BoostPanel::货车加速BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(货车加速BUFF背景, 货车加速BUFF文本, 货车加速BUFF持续时间, kSpeedBoostSeconds, 是否显示,
             std::move(文本));
}

void BoostPanel::视频激励BUFF显示(bool 是否显示, std::string 文本) {
  show_timer(视频激励BUFF背景, 视频激励BUFF文本, 视频激励BUFF持续时间, kDoubleIncomeSeconds,
             是否显示, std::move(文本));
}

// Hiding the timers also sets the four remaining times back to full. The effects are not touched:
// a speed factor already above 1 is counted down by update from the full time.
void BoostPanel::BUFF初始化() {
  工人加速BUFF显示(false, "");
  叉车加速BUFF显示(false, "");
  货车加速BUFF显示(false, "");
  视频激励BUFF显示(false, "");
  采集加速显示按钮->set_visible(true);
  叉车加速显示按钮->set_visible(true);
  货车加速显示按钮->set_visible(true);
  // Double income still resting from an earlier run comes back when its rest is over (a clock
  // set back makes it wait no longer than one rest).
  const double wait =
      std::min(kDoubleIncomeReady.wait(screen_.engine().preferences(), screen_.engine().utc_now()),
               kDoubleIncomeRest);
  // For example, 600 seconds into the 2100 of the rest, the entry stays hidden for another 1500.
  if (wait > 0) {
    视频激励显示按钮->set_visible(false);
    // The handler is named by a string, so the compiler does not notice when one of the two is
    // renamed.
    screen_.invoke("视频激励显示按钮显示", wait);
  }
}

std::string BoostPanel::speed_boost_started() const {
  return screen_.words("message.boost", fmt::arg("seconds", kSpeedBoostSeconds));
}

void BoostPanel::开始双倍收益() {
  // The flag is tested before it is set below, so a second start during a running boost does not
  // begin the rest anew.
  if (!GameGlobal::双倍收益())
    kDoubleIncomeReady.rest(screen_.engine().preferences(), screen_.engine().utc_now(),
                            kDoubleIncomeRest);
  GameGlobal::双倍收益() = true;
  视频激励BUFF显示(true, screen_numbers::duration(视频激励BUFF持续时间));
  screen_.飘字提示(
      screen_.words("message.double_income", fmt::arg("minutes", kDoubleIncomeSeconds / 60)));
}

// The timer counts from the boost's own remaining time.
void BoostPanel::start_speed_boost(SpeedBoost boost) {
  PlayerData& record = GameGlobal::当前角色();
  // Starting a boost that already runs sets the same factor again and leaves its remaining time
  // alone: with 40 seconds left it stays at 40, not 100 or 140.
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

void BoostPanel::开始采集加速() {
  start_speed_boost(SpeedBoost::harvest);
  screen_.飘字提示(speed_boost_started());
}

void BoostPanel::开始叉车加速() {
  start_speed_boost(SpeedBoost::forklift);
  screen_.飘字提示(speed_boost_started());
}

void BoostPanel::开始货车加速() {
  start_speed_boost(SpeedBoost::truck);
  screen_.飘字提示(speed_boost_started());
}

// The end handler hides the timer through the same display function, which puts `remaining` back
// to full. With 0.01 seconds left and a frame of 0.02, the time falls to -0.01, the boost ends and
// the field holds its full duration for the next start.
void BoostPanel::计时(bool running, float& remaining, TimerDisplay show, Button* entry,
                      void (BoostPanel::*end)()) {
  if (!running) return;
  remaining -= screen_.frame_time();
  (this->*show)(true, screen_numbers::duration(remaining));
  // Hidden on every frame and not just at the start, so the entry also goes when the boost was
  // started without its button, or when a delayed return shows it while the boost runs.
  entry->set_visible(false);
  if (remaining <= 0) (this->*end)();
}

// A boost's end, its effect already off: the timer hidden, the entry back after the cool-down.
void BoostPanel::boost_ended(void (BoostPanel::*show)(bool, std::string), const char* entry_shown,
                             double cool_down) {
  (this->*show)(false, "");
  // The cool-down begins at the boost's end, not at its start.
  screen_.invoke(entry_shown, cool_down);
}

void BoostPanel::双倍收益关闭() {
  // The flag must be cleared: the remaining time is reset on hiding, so update would otherwise run
  // the boost again from its full time. The speed boosts' factors go back to 1 for the same
  // reason.
  GameGlobal::双倍收益() = false;
  boost_ended(&BoostPanel::视频激励BUFF显示, "视频激励显示按钮显示", kDoubleIncomeCoolDown);
}

void BoostPanel::采集加速关闭() {
  GameGlobal::当前角色().采集加速比例 = 1.0f;
  boost_ended(&BoostPanel::工人加速BUFF显示, "采集加速显示按钮显示", kSpeedBoostCoolDown);
}

void BoostPanel::叉车加速关闭() {
  GameGlobal::当前角色().叉车加速比例 = 1.0f;
  boost_ended(&BoostPanel::叉车加速BUFF显示, "叉车加速显示按钮显示", kSpeedBoostCoolDown);
}

void BoostPanel::货车加速关闭() {
  GameGlobal::当前角色().货车加速比例 = 1.0f;
  boost_ended(&BoostPanel::货车加速BUFF显示, "货车加速显示按钮显示", kSpeedBoostCoolDown);
}

// The names of this handler and the four after it are the strings passed to screen_.invoke, and
// must change together with them.
void BoostPanel::采集加速显示按钮显示() {
  采集加速显示按钮->set_visible(true);
}
void BoostPanel::叉车加速显示按钮显示() {
  叉车加速显示按钮->set_visible(true);
}
void BoostPanel::货车加速显示按钮显示() {
  货车加速显示按钮->set_visible(true);
}
void BoostPanel::视频激励显示按钮显示() {
  视频激励显示按钮->set_visible(true);
}
void BoostPanel::投资显示按钮显示() {
  投资显示按钮->set_visible(true);
}

void BoostPanel::计算投资() {
  // With 200 coins a minute offline and a multiplier of 2, this gives 200 * 5 * 2 = 2000. The
  // amount is fixed here, so the player is paid what the dialog showed even if the income changes
  // meanwhile.
  投资获得金币 = static_cast<double>(GameGlobal::当前角色().离线1分钟收益() * kInvestmentMinutes) *
                 GameGlobal::earnings_multiplier();
  投资界面文本->set_text(screen_numbers::coins(投资获得金币));
  // This text is optional in the layout, unlike the amount's field above.
  if (投资说明)
    投资说明->set_text(screen_.words("invest.text", fmt::arg("minutes", kInvestmentMinutes)));
}

void BoostPanel::收取投资() {
  pay_investment(
      screen_.words("message.collected", fmt::arg("amount", screen_numbers::coins(投资获得金币))));
}

// Needs 计算投资 to have run first, as it pays the kept amount, which is 0 until then.
void BoostPanel::pay_investment(std::string_view message) {
  screen_.engine().log().info("投资获得金币: {}", 投资获得金币);
  GameGlobal::earn(投资获得金币);
  MoneyLedger::current().investment += 投资获得金币;
  // Saved after the money is added, so that the save includes the payment.
  GameGlobal::Save();
  screen_.刷新数据();
  screen_.显示金币特效();
  screen_.飘字提示(message);
  投资显示按钮->set_visible(false);
  screen_.invoke("投资显示按钮显示", kInvestmentCoolDown);
}
