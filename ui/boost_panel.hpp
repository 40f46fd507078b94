#pragma once
// The HUD's side buttons for the four timed boosts and the investment: their dialogs' start
// buttons, the timers of the running boosts and each entry's return after its cool-down.

#include <string>
#include <string_view>

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/picture.hpp"
#include "platform/ui/text_field.hpp"

class UI_Game;

class BoostPanel {
 public:
  using Button = platform::ui::Button;
  using Image = platform::ui::Image;
  using TextField = platform::ui::TextField;

  // How long each boost lasts, and how long its entry button stays away after it ends. Double
  // income rests half an hour, kept beside the record so that a restart does not cut it short:
  // it is worth starting when the player will be watching, not whenever it shows.
  static constexpr float kDoubleIncomeSeconds = 300;
  static constexpr float kSpeedBoostSeconds = 100;
  static constexpr double kDoubleIncomeCoolDown = 30 * 60;
  static constexpr double kSpeedBoostCoolDown = 200;
  static constexpr double kInvestmentCoolDown = 360;
  // The investment pays this many minutes of the offline earnings.
  static constexpr float kInvestmentMinutes = 5;

  explicit BoostPanel(UI_Game& screen) : screen_(screen) {}

  // The side buttons, the timers and the dialogs' buttons looked up in the main view and bound;
  // the timers hidden and the entries shown, double income once its rest is over.
  void bind(platform::ui::Component& view);
  // One frame of each running boost's timer.
  void update();

  void BUFF初始化();
  void 工人加速BUFF显示(bool 是否显示, std::string 文本);
  void 叉车加速BUFF显示(bool 是否显示, std::string 文本);
  void 货车加速BUFF显示(bool 是否显示, std::string 文本);
  void 视频激励BUFF显示(bool 是否显示, std::string 文本);
  void 采集加速关闭();
  void 叉车加速关闭();
  void 货车加速关闭();
  void 双倍收益关闭();
  void 采集加速显示按钮显示();
  void 叉车加速显示按钮显示();
  void 货车加速显示按钮显示();
  void 视频激励显示按钮显示();
  void 投资显示按钮显示();

  // The investment's amount computed and shown on its dialog.
  void 计算投资();
  // The investment computed at its button is paid, and the player told with `message`.
  void pay_investment(std::string_view message);
  enum class SpeedBoost { harvest, forklift, truck };
  // A speed boost's effect on and its timer shown, without a word: a button's start tells the
  // player, a manager's does not.
  void start_speed_boost(SpeedBoost boost);

  Button* 视频激励显示按钮 = nullptr;
  Button* 投资显示按钮 = nullptr;
  TextField* 投资界面文本 = nullptr;
  Button* 采集加速显示按钮 = nullptr;
  Button* 叉车加速显示按钮 = nullptr;
  Button* 货车加速显示按钮 = nullptr;
  Image* 工人加速BUFF背景 = nullptr;
  TextField* 工人加速BUFF文本 = nullptr;
  Image* 叉车加速BUFF背景 = nullptr;
  TextField* 叉车加速BUFF文本 = nullptr;
  Image* 货车加速BUFF背景 = nullptr;
  TextField* 货车加速BUFF文本 = nullptr;
  Image* 视频激励BUFF背景 = nullptr;
  TextField* 视频激励BUFF文本 = nullptr;
  float 视频激励BUFF持续时间 = kDoubleIncomeSeconds;
  float 工人加速BUFF持续时间 = kSpeedBoostSeconds;
  float 叉车加速BUFF持续时间 = kSpeedBoostSeconds;
  float 货车加速BUFF持续时间 = kSpeedBoostSeconds;
  double 投资获得金币 = 0;

 private:
  void 收取投资();
  void 开始双倍收益();
  void 开始采集加速();
  void 开始叉车加速();
  void 开始货车加速();
  void show_timer(Image* background, TextField* text, float& remaining, float full, bool shown,
                  std::string words);
  using TimerDisplay = void (BoostPanel::*)(bool, std::string);
  // What a speed boost's activation says.
  std::string speed_boost_started() const;
  void boost_ended(TimerDisplay show, const char* entry_shown, double cool_down);
  // One frame of a boost's timer while it runs.
  void 计时(bool running, float& remaining, TimerDisplay show, Button* entry,
            void (BoostPanel::*end)());

  UI_Game& screen_;
  platform::ui::Component* 投资说明 = nullptr;
};
