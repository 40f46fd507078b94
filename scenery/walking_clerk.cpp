/*
 * A state machine stepped once per frame takes the figure to 书架 and back to 办公桌. Arrival at 书架
 * starts the search animation and schedules 翻柜结束 by its declared name after kSearchSeconds, and
 * that call begins the way back. Arrival at 办公桌 sends 回到座位 upwards from the object of 办公室文员根节点,
 * when that is set. The initial state is already 走向书架, so the first walk needs no call to 去翻柜子.
 */
#include "scenery/walking_clerk.hpp"

#include "platform/engine/engine.hpp"
#include "scenery/staff_walk.hpp"

void 文员移动::declare(platform::engine::Declaration<文员移动>& d) {
  d.field("办公室文员根节点", &文员移动::办公室文员根节点);
  d.field("书架", &文员移动::书架);
  d.field("办公桌", &文员移动::办公桌);
  d.field("移动速度", &文员移动::移动速度);
  d.op<&文员移动::去翻柜子>("去翻柜子");
  d.op<&文员移动::翻柜结束>("翻柜结束");
}

void 文员移动::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
}

void 文员移动::on_frame() {
  switch (state) {
    case State::走向书架:
      target = 书架;
      移动("走", 20, State::翻柜中, "翻柜子");
      break;
    case State::走回办公桌:
      target = 办公桌;
      移动("走", 20, State::回到办公桌, "");
      break;
    case State::翻柜中:
    case State::回到办公桌:
      break;
  }
}

void 文员移动::去翻柜子() {
  state = State::走向书架;
}

void 文员移动::翻柜结束() {
  state = State::走回办公桌;
}

void 文员移动::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
                    std::string_view 到目标后的动画名) {
  if (!scenery::walk_to_target(*this, 动画名, 停止距离)) return;
  // The state changes before anything else, so the next frame lands in a resting case and an
  // arrival is handled once; the branch below also reads this new state.
  state = 到目标后的状态;
  if (!到目标后的动画名.empty()) 播放动画(到目标后的动画名, 0);
  if (state == State::翻柜中) {
    invoke("翻柜结束", kSearchSeconds);
  } else if (auto* clerk = 办公室文员根节点.get()) {
    engine().send_upwards(clerk->object(), "回到座位");
  }
}

void 文员移动::播放动画(std::string_view name, float time) {
  curAnimator.play(object(), name, time);
}
