#include "scenery/area_hot_spot.hpp"

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"

void 功能区域::declare(platform::engine::Declaration<功能区域>& d) {
  d.field("区域类型", &功能区域::区域类型);
}

// Only a press is timed: between presses the spot is out of the frame walk.
void 功能区域::on_created() {
  set_idle(true);
}

void 功能区域::on_frame() {
  if (countStart) time += frame_time();
}

void 功能区域::count(bool on) {
  countStart = on;
  set_idle(!on);
}

void 功能区域::on_pointer_down(const platform::engine::PointerEvent&) {
  if (GameGlobal::是点ui()) return;
  count(true);
  engine().log().warning("{} 按下", 区域类型);
}

void 功能区域::on_drag_start(const platform::engine::PointerEvent&) {
  if (GameGlobal::是点ui()) return;
  count(false);
  engine().log().warning("{} 开始拖动", 区域类型);
  time = 0;
}

void 功能区域::on_drag(const platform::engine::PointerEvent&) {
  if (GameGlobal::是点ui()) return;
  engine().log().warning("{} 拖动中", 区域类型);
}

void 功能区域::on_pointer_up(const platform::engine::PointerEvent&) {
  // The timing goes on through an ignored release; only a completed one resets it.
  if (!GameGlobal::当前角色().新手引导已完成 || GameGlobal::是点ui()) return;
  count(false);
  engine().log().warning("{} 抬起, 按下 {} 秒", 区域类型, time);
  if (time > 0 && time <= kTapSeconds && open_area_panel()) open_area_panel()(区域类型);
  time = 0;
}
