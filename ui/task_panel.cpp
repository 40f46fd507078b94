/*
 * Carries one task from the HUD button to its panel and on to its claim. 主页任务显示 looks up the
 * current task and keeps it in 当前任务, which the other methods read until the next lookup. A claim
 * pays, records the task's id and looks up again, so the HUD shows what follows. When the lookup
 * gives null, the HUD's goal and the panel's opening pass to the season panel.
 */
#include "ui/task_panel.hpp"

#include "data/task_table.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/money_ledger.hpp"
#include "ui/screen_names.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/ui_game.hpp"
#include "world/game_init.hpp"

namespace {

constexpr float kTaskOrthographicSize = 1200;

// A task pays its reward times the earnings multiplier, as every earning does.
double task_reward(const 任务定义& task) {
  return static_cast<double>(task.reward) * GameGlobal::earnings_multiplier();
}

std::int32_t level_of(std::string_view tech) {
  const Technological* state = GameGlobal::当前角色().科技数据.find(tech);
  // A technology with no record counts as level 0.
  return state ? state->等级 : 0;
}

}  // namespace

void TaskPanel::bind(platform::ui::Component& view) {
  using screen_names::find;
  using screen_names::find_as;
  using screen_names::named;
  namespace package = screen_names::package;
  任务界面 = find(view, named("任务界面"));
  任务界面区域文本 = find_as<TextField>(view, named(package::task_area, {"任务界面"}));
  任务界面描述文本 = find_as<TextField>(view, named(package::task_description, {"任务界面"}));
  任务界面进度条 =
      find_as<platform::ui::ProgressBar>(view, named(package::task_progress, {"任务界面"}));
  任务界面奖励文本 = find_as<TextField>(view, named(package::task_reward, {"任务界面"}));
  任务界面已完成按钮 = find_as<Button>(view, named("完成"));
  任务界面已完成按钮->on_click().set<&TaskPanel::领取任务奖励>(this);
  任务界面未完成按钮 = find_as<Button>(view, named("未完成"));
  任务界面未完成按钮->on_click().set<&TaskPanel::前往任务目标>(this);
  主页任务未完成按钮 = find_as<Button>(view, named("任务未完成"));
  主页任务已完成按钮 = find_as<Button>(view, named("任务完成"));
  // Writes to the two HUD buttons, so it comes after both are looked up.
  主页任务显示();
  主页任务未完成按钮->on_click().set([this](platform::ui::EventContext&) { 填写任务界面(false); });
  主页任务已完成按钮->on_click().set([this](platform::ui::EventContext&) { 填写任务界面(true); });
}

void TaskPanel::主页任务显示() {
  当前任务 = 任务配置表::GetDef();
  if (!当前任务) {
    screen_.season.show_goal();
    return;
  }
  主页任务已完成按钮->set_visible(当前任务->finiState);
  主页任务未完成按钮->set_visible(!当前任务->finiState);
  const std::string name = screen_.phrase(当前任务->name);
  主页任务未完成按钮->child(screen_names::named("任务文本", {"任务未完成"}).name)->set_text(name);
  主页任务已完成按钮->child(screen_names::named("任务文本", {"任务完成"}).name)->set_text(name);
}

// 已完成 comes from the HUD button that was clicked, not from the level, so it can lag behind the
// progress bar filled here.
void TaskPanel::填写任务界面(bool 已完成) {
  if (!当前任务) return screen_.season.open();
  任务界面区域文本->set_text(screen_.phrase(当前任务->areaTitle));
  任务界面描述文本->set_text(screen_.phrase(当前任务->description));
  任务界面奖励文本->set_text(screen_numbers::coins(task_reward(*当前任务)));
  任务界面进度条->set_max(当前任务->targetParams);
  任务界面进度条->set_value(level_of(当前任务->target));
  任务界面已完成按钮->set_visible(已完成);
  任务界面未完成按钮->set_visible(!已完成);
}

// The claim asks the target level itself, so a task reached while its panel is open pays.
void TaskPanel::领取任务奖励() {
  // With a target of 5, level 4 returns unpaid and level 5 pays.
  if (!当前任务 || level_of(当前任务->target) < 当前任务->targetParams) return;
  const double reward = task_reward(*当前任务);
  GameGlobal::earn(reward);
  MoneyLedger::current().rewards += reward;
  // Recorded before the list and the HUD are refreshed and before the save, so the saved record
  // holds the claim together with the coins.
  GameGlobal::当前角色().已领取奖励任务ID.push_back(当前任务->id);
  if (GameInit::Ptr()) GameInit::Ptr()->刷新任务列表();
  主页任务显示();
  GameGlobal::Save();
  screen_.刷新数据();
  screen_.显示金币特效();
}

void TaskPanel::前往任务目标() {
  if (!当前任务) return;
  screen_.set_orthographic_size(kTaskOrthographicSize);
  const std::string area = 当前任务->area;
  screen_.点击类型(area);
  struct Target {
    std::string_view area;
    const glm::vec3& rig;
    platform::ui::List* list;
  };
  // The row that fits the task's area gives the rig the camera moves to and the list whose item at
  // targetIndex is pressed. An area outside these three passes through the loop with neither.
  for (const Target& target :
       {Target{"种植区", GameGlobal::摄像机种植区位置, screen_.种植区列表},
        Target{"管理区", GameGlobal::摄像机管理区位置, screen_.管理区列表},
        Target{"生产区", GameGlobal::摄像机生产区位置, screen_.生产区列表}}) {
    if (target.area != area) continue;
    screen_.move_camera(target.rig);
    UI_Game::press_item(*target.list, 当前任务->targetIndex);
  }
  screen_.set_orthographic_size(kTaskOrthographicSize);
}
