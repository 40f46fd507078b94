/*
 * Drives a tree through harvest, bare time and regrowth. Starting a harvest holds the tree, sways
 * the current look and lets the frames fill a progress bar; a separate call then takes one harvest
 * off and releases the hold. When none is left, the look update itself books the regrowth, which
 * restores both harvests. Changes to the harvests or the hold also raise a counter shared by all
 * trees of the running game, which the tree search relies on.
 */
#include "chain/raw/tree.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/ui_panel.hpp"
#include "player/game_global.hpp"

namespace {

namespace engine = platform::engine;

void set_shown(const engine::ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

engine::Animator* animator_of(const engine::ObjectRef& look) {
  auto* o = look.get();
  return o ? o->get<engine::Animator>() : nullptr;
}

}  // namespace

void Tree::declare(engine::Declaration<Tree>& d) {
  d.field("空状态", &Tree::空状态);
  d.field("半状态", &Tree::半状态);
  d.field("满状态", &Tree::满状态);
  d.field("duang状态", &Tree::duang状态);
  d.field("复活最大时间", &Tree::复活最大时间);
  d.field("time", &Tree::time);
  d.field("curUIPanel", &Tree::curUIPanel);
  d.op<&Tree::Init>("Init");
  d.op<&Tree::更新状态>("更新状态");
  d.op<&Tree::开始采集>("开始采集");
  d.op<&Tree::采集1次>("采集1次");
  d.op<&Tree::解除占用>("解除占用");
  d.op<&Tree::等待树重生>("等待树重生");
  d.op<&Tree::采集结束>("采集结束");
  d.op<&Tree::duang>("duang");
  d.op<&Tree::关闭duang>("关闭duang");
}

void Tree::Init() {
  // A regrowth still pending from before a reset would refill the tree a second time.
  cancel_invoke("采集结束");
  // The panel component is looked up here so that show_progress can use the kept reference during
  // a harvest.
  if (auto* panel = curUIPanel.get()) panel_ = panel->get<platform::ui::UIPanel>();
  set_panel_shown(false);
  // The looks sway only while a harvest runs.
  enable_look_animators(false);
  占用中 = false;
  采集次数 = 2;
  ++changes_();
  更新状态();
}

// Hides the three looks first, then shows the one for the count: 2 is full, 1 half, 0 bare. The
// bare case has a side effect, as it books the regrowth, so this is more than a redraw.
void Tree::更新状态() {
  set_shown(空状态, false);
  set_shown(半状态, false);
  set_shown(满状态, false);
  switch (采集次数) {
    case 2:
      set_shown(满状态, true);
      break;
    case 1:
      set_shown(半状态, true);
      break;
    case 0:
      set_shown(空状态, true);
      等待树重生();
      break;
    default:
      break;
  }
}

void Tree::开始采集() {
  占用中 = true;
  // Every change of the hold or the harvests must raise this counter; without it a search made
  // earlier in the same frame could still offer this tree to a second harvester.
  ++changes_();
  const engine::ObjectRef* look = 采集次数 == 2   ? &满状态
                                  : 采集次数 == 1 ? &半状态
                                  : 采集次数 == 0 ? &空状态
                                                  : nullptr;
  if (look) {
    if (auto* a = animator_of(*look)) a->set_enabled(true);
  }
  // Despite its name, 采集速度() serves as a duration in seconds, since the value grows by the frame
  // time: a result of 3 fills the bar after three seconds, and a larger one makes the harvest
  // slower.
  采树进度条.max = GameGlobal::当前角色().采集速度();
  采树进度条.value = 0;
  采集中 = true;
  // Forces one turn towards the camera in the first frame of this harvest, whatever direction the
  // last harvest left behind.
  bar_faced_ = false;
  // Frames are needed again now; on_frame fills the bar and goes back to idle when it is full.
  set_idle(false);
  set_panel_shown(true);
  show_progress();
}

void Tree::on_frame() {
  if (!采集中) return;
  if (auto* panel = curUIPanel.get()) {
    // The turn is applied two levels above the panel object, so a panel without a grandparent
    // keeps its rotation while the progress still runs.
    auto* holder = panel->parent() ? panel->parent()->parent() : nullptr;
    if (!camera_) camera_ = engine().main_camera();
    auto* camera = camera_.get();
    if (holder && camera) {
      const glm::vec3 to_camera = camera->object().position() - holder->position();
      // The same direction as in the last frame asks for the turn the bar already has.
      if ((!bar_faced_ || to_camera != bar_faced_to_) && glm::length(to_camera) > 0)
        holder->set_rotation(glm::quatLookAtLH(glm::normalize(to_camera), glm::vec3(0, 1, 0)));
      bar_faced_to_ = to_camera;
      bar_faced_ = true;
    }
  }
  采树进度条.value += static_cast<double>(frame_time());
  show_progress();
  // A full bar ends only the display and the frame work. The hold and the harvest count stay as
  // they are until 采集1次 is called.
  if (采树进度条.value >= 采树进度条.max) {
    set_panel_shown(false);
    采集中 = false;
    set_idle(true);
  }
}

// Going from 2 to 1 shows the half look and frees the tree for the next harvester. Going from 1 to
// 0 frees it as well, but 可采集 stays false until the regrowth puts the count back to 2.
void Tree::采集1次() {
  if (采集次数 <= 0) return;
  enable_look_animators(false);
  --采集次数;
  更新状态();
  占用中 = false;
  ++changes_();
}

void Tree::等待树重生() {
  invoke("采集结束", 重生时间());
}

float Tree::重生时间() const {
  // A bought time of 120 gives 120 seconds; a value of 0 or less falls back to 复活最大时间, 300 unless
  // the scene sets another.
  const float bought = GameGlobal::当前角色().生长时间();
  return bought > 0 ? bought : 复活最大时间;
}

void Tree::采集结束() {
  // The count has to be set before the look update, which picks the look from it; with 0 still in
  // place the update would book another regrowth.
  采集次数 = 2;
  ++changes_();
  更新状态();
}

void Tree::duang() {
  engine().log().info("1111111111111111");
  set_shown(满状态, false);
  set_shown(duang状态, true);
  invoke("关闭duang", 0.5);
}

void Tree::关闭duang() {
  set_shown(duang状态, false);
  set_shown(满状态, true);
  // Has the last word on the look: the full one shown just above stays only if two harvests are
  // left.
  更新状态();
}

void Tree::enable_look_animators(bool enabled) {
  for (const auto* look : {&空状态, &半状态, &满状态}) {
    if (auto* a = animator_of(*look)) a->set_enabled(enabled);
  }
}

void Tree::set_panel_shown(bool shown) {
  set_shown(curUIPanel, shown);
}

void Tree::show_progress() const {
  const auto* panel = panel_.get();
  // Without a panel, or with a root that is not a progress bar, nothing is drawn, and the tree's
  // own value still decides when the harvest display ends.
  if (auto* bar = panel ? panel->root_as<platform::ui::ProgressBar>() : nullptr) {
    bar->set_max(采树进度条.max);
    bar->set_value(采树进度条.value);
  }
}
