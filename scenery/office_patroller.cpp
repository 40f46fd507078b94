/*
 * Sends the patroller back and forth without end. on_frame walks it towards the spot its state
 * names, 移动 handles the arrival and schedules the opposite trip, and that call only changes the
 * state, which sets on_frame walking again. In the two waiting states on_frame does nothing.
 */
#include "scenery/office_patroller.hpp"

#include "platform/engine/scene_object.hpp"
#include "scenery/staff_walk.hpp"

void 办公室生产线巡逻员::declare(platform::engine::Declaration<办公室生产线巡逻员>& d) {
  d.field("办公室目标", &办公室生产线巡逻员::办公室目标);
  d.field("生产线目标", &办公室生产线巡逻员::生产线目标);
  d.field("移动速度", &办公室生产线巡逻员::移动速度);
  d.op<&办公室生产线巡逻员::回办公室>("回办公室");
  d.op<&办公室生产线巡逻员::回生产线>("回生产线");
}

void 办公室生产线巡逻员::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
}

void 办公室生产线巡逻员::on_frame() {
  switch (state) {
    case State::去生产线:
      target = 生产线目标;
      移动("走", 10, State::在生产线, "伸懒腰");
      break;
    case State::去办公室:
      target = 办公室目标;
      移动("走", 10, State::在办公室, "讲话");
      break;
    case State::在生产线:
    case State::在办公室:
      break;
  }
}

void 办公室生产线巡逻员::回办公室() {
  state = State::去办公室;
}

void 办公室生产线巡逻员::回生产线() {
  state = State::去生产线;
}

void 办公室生产线巡逻员::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
                              std::string_view 到目标后的动画名) {
  // Past this line runs once per trip, because the arrival state set next stops on_frame from
  // calling 移动; the timers below are therefore not stacked up.
  if (!scenery::walk_to_target(*this, 动画名, 停止距离)) return;
  state = 到目标后的状态;
  // An empty name skips both the turn and the animation.
  if (!到目标后的动画名.empty()) {
    // Faces the way the spot is turned: towards the line or the colleague it talks to.
    object().set_rotation(target->rotation());
    播放动画(到目标后的动画名, 0);
  }
  if (state == State::在生产线)
    invoke("回办公室", kLineStop);
  else if (state == State::在办公室)
    invoke("回生产线", kOfficeStop);
}

void 办公室生产线巡逻员::播放动画(std::string_view name, float time) {
  curAnimator.play(object(), name, time);
}
