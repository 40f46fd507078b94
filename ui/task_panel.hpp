#pragma once
// The current task on the main screen's HUD (its button, done or not yet) and the task panel it
// opens: the task's texts and progress, the claim of its reward and the way to its target.

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/text_field.hpp"

class UI_Game;
class 任务定义;

class TaskPanel {
 public:
  using Button = platform::ui::Button;
  using TextField = platform::ui::TextField;

  explicit TaskPanel(UI_Game& screen) : screen_(screen) {}

  // Its components looked up in the main view, their clicks bound, the task shown.
  void bind(platform::ui::Component& view);
  void 主页任务显示();

  Button* 主页任务未完成按钮 = nullptr;
  Button* 主页任务已完成按钮 = nullptr;
  任务定义* 当前任务 = nullptr;
  platform::ui::Component* 任务界面 = nullptr;
  TextField* 任务界面区域文本 = nullptr;
  TextField* 任务界面描述文本 = nullptr;
  TextField* 任务界面奖励文本 = nullptr;
  platform::ui::ProgressBar* 任务界面进度条 = nullptr;
  Button* 任务界面已完成按钮 = nullptr;
  Button* 任务界面未完成按钮 = nullptr;

 private:
  void 填写任务界面(bool 已完成);
  void 领取任务奖励();
  void 前往任务目标();

  UI_Game& screen_;
};
