/*
 * Drives one visitor as a small state machine. 去前台 puts it at the door and starts the walk,
 * on_frame steps it while it is in a walking state, and 移动 switches state on arrival. Reaching the
 * desk schedules 离开, and reaching the door again switches the object off.
 */
#include "scenery/front_desk_visitor.hpp"

#include "platform/engine/scene_object.hpp"
#include "scenery/staff_walk.hpp"

void 前台流动人员::declare(platform::engine::Declaration<前台流动人员>& d) {
  d.field("移动速度", &前台流动人员::移动速度);
  d.field("前台", &前台流动人员::前台);
  d.field("门口", &前台流动人员::门口);
  d.op<&前台流动人员::去前台>("去前台");
  d.op<&前台流动人员::离开>("离开");
}

void 前台流动人员::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
}

void 前台流动人员::on_frame() {
  switch (state) {
    case State::走向前台:
      target = 前台;
      移动("走", 30, State::在前台);
      break;
    case State::走向门口:
      target = 门口;
      移动("走", 30, State::离开了);
      break;
    case State::空闲:
    case State::在前台:
    case State::离开了:
      break;
  }
}

void 前台流动人员::去前台() {
  state = State::走向前台;
  if (!门口) return;
  const glm::vec3 door = 门口->position();
  // Only x and z come from the door; the visitor keeps its own height.
  object().set_position({door.x, object().position().y, door.z});
}

void 前台流动人员::离开() {
  state = State::走向门口;
}

void 前台流动人员::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态) {
  // False while still walking or without a target, so the state stays and the next frame tries
  // again.
  if (!scenery::walk_to_target(*this, 动画名, 停止距离)) return;
  state = 到目标后的状态;
  if (state == State::在前台) {
    播放动画("停", 0);
    invoke("离开", 5);
  } else if (state == State::离开了) {
    object().set_active(false);
  }
}

void 前台流动人员::播放动画(std::string_view name, float time) {
  curAnimator.play(object(), name, time);
}
