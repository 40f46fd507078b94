/*
 * Runs a carrying cycle as a state machine in which frames and animation events take turns. Each
 * frame walks toward the current target, and arrival changes the state and starts the handling
 * animation. That animation's event then releases the next leg: 端货完成 lets the carry begin, 卸货完成
 * ends it.
 */
#include "chain/factory/shelf_worker.hpp"

#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

void 上架工::declare(platform::engine::Declaration<上架工>& d) {
  d.field("货架假", &上架工::货架假);
  d.field("取货点假", &上架工::取货点假);
  d.field("等候点假", &上架工::等候点假);
  d.field("移动速度", &上架工::移动速度);
  d.field("是假人", &上架工::是假人);
  d.op<&上架工::Init>("Init");
  d.op<&上架工::去搬货>("去搬货");
  d.op<&上架工::去送货>("去送货");
  d.op<&上架工::端货完成>("端货完成");
  d.op<&上架工::卸货完成>("卸货完成");
}

void 上架工::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
}

void 上架工::on_frame() {
  const chain::Stations* world = chain::Stations::current();
  if (!world) return;
  const 晾晒卸货点* pick_up = world->_晾晒工人卸货点.get();
  // A real worker needs a box waiting on every frame of this walk: at a count of 0 it gets no
  // step.
  if (((pick_up && pick_up->_货物数量 > 0) || 是假人) && state == State::去取货) {
    target = 是假人 ? 取货点假 : world->_晾晒工人卸货点.object();
    去搬货(State::搬运);
  } else if (state == State::上架完毕) {
    fetch_again_or_wait(*world);
  } else if (state == State::搬运 && 完成端货) {
    target = 是假人 ? 货架假 : world->_货架.object();
    去送货(State::上架中);
  }
}

void 上架工::fetch_again_or_wait(const chain::Stations& world) {
  const 叉车卸货点* unloading = world._叉车卸货点.get();
  if (unloading && unloading->货物数量 != 0) {
    state = State::去取货;
    return;
  }
  // The state changes only on arrival, so goods appearing midway break off this walk.
  target = 是假人 ? 等候点假 : world._上架工人等候点;
  移动("无货物走", kStopDistance, State::去取货, "待机");
}

void 上架工::去搬货(State 到目标后的状态) {
  移动("无货物走", kStopDistance, 到目标后的状态, "晾晒端箱子");
}

void 上架工::去送货(State 到目标后的状态) {
  移动("晾晒走", kStopDistance, 到目标后的状态, "货架摆放");
}

void 上架工::移动(const std::string& 动画名, std::int32_t 停止距离, State 到目标后的状态,
                  const std::string& 到目标后的动画) {
  switch (chain::walk_step(object(), target.get(), 停止距离, 移动速度, movedir, controller.get(),
                           frame_time())) {
    case chain::StepResult::no_target:
      return;
    case chain::StepResult::walking:
      播放动画(动画名, 0);
      return;
    case chain::StepResult::arrived:
      state = 到目标后的状态;
      if (!到目标后的动画.empty()) 播放动画(到目标后的动画, 0);
      return;
  }
}

void 上架工::播放动画(const std::string& name, float time) {
  curAnimator.play(object(), name, time);
}

void 上架工::端货完成() {
  auto* pick_up = chain::Stations::current() ? chain::Stations::current()->_晾晒工人卸货点.get() : nullptr;
  // The box is counted off here, not on arrival.
  if (pick_up && !是假人) pick_up->_货物数量 -= 1;
  完成端货 = true;
  engine().log().info("上架完成  晾晒工人卸货点货物数量  =  {}",
                      pick_up ? pick_up->_货物数量 : 0.0f);
}

void 上架工::卸货完成() {
  state = State::上架完毕;
  // Left true, the flag would let the next carry start before its box is picked up.
  完成端货 = false;
  engine().log().info("上架完成");
  auto* shelf = chain::Stations::current() ? chain::Stations::current()->_货架.get() : nullptr;
  if (shelf && !是假人) shelf->_货物数量 += 1;
}

void 上架工::Init() {
  target.reset();
  完成端货 = false;
  state = State::去取货;
  播放动画("待机", 0);
}
