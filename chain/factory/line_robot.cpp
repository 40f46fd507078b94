#include "chain/factory/line_robot.hpp"

#include "chain/factory/stack_markers.hpp"
#include "chain/raw/walking.hpp"
#include "platform/engine/engine.hpp"

void 生产线机器人::declare(platform::engine::Declaration<生产线机器人>& d) {
  d.field("负责的巧克力堆放点", &生产线机器人::负责的巧克力堆放点);
  d.field("机器人等候点", &生产线机器人::机器人等候点);
  d.field("机器人卸货点", &生产线机器人::机器人卸货点);
  d.field("卸货巧克力堆放点", &生产线机器人::卸货巧克力堆放点);
  d.field("移动速度", &生产线机器人::移动速度);
  d.field("list", &生产线机器人::list);
  d.op<&生产线机器人::去搬货>("去搬货");
  d.op<&生产线机器人::装货>("装货");
  d.op<&生产线机器人::开始装货>("开始装货");
  d.op<&生产线机器人::去送货>("去送货");
  d.op<&生产线机器人::卸货>("卸货");
  d.op<&生产线机器人::Init>("Init");
}

void 生产线机器人::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
}

void 生产线机器人::on_frame() {
  const 巧克力堆放点* pile = 负责的巧克力堆放点.get();
  if (pile && pile->当前货物数量 > 0 && state == State::空闲) {
    target = 机器人等候点;
    if (去搬货()) 装货();
  } else if (state == State::送货中) {
    target = 机器人卸货点;
    if (去送货()) 卸货();
  }
}

bool 生产线机器人::去搬货() {
  return 移动(target);
}

bool 生产线机器人::去送货() {
  return 移动(target);
}

void 生产线机器人::装货() {
  state = State::装货中;
  invoke("开始装货", 1);
}

void 生产线机器人::开始装货() {
  static const platform::engine::OpName k运走货物("运走货物");
  if (auto* pile = 负责的巧克力堆放点.get()) {
    index = pile->index;
    货物数量 = pile->当前货物数量;
    chain::show_markers(list, index);
    engine().send_upwards(pile->object(), k运走货物);
  }
  state = State::送货中;
}

void 生产线机器人::卸货() {
  if (auto* pile = 卸货巧克力堆放点.get()) pile->堆放货物(index, 货物数量);
  chain::hide_markers(list);
  state = State::空闲;
}

bool 生产线机器人::移动(const platform::engine::ObjectRef&) {
  auto* goal = target.get();
  if (!goal) return false;
  auto& self = object();
  const float dt = frame_time();
  const glm::vec3 gap = goal->position() - self.position();
  if (glm::length(gap) < kStopDistance) {
    self.look_at_flat(goal->position());
    self.set_position(goal->position());
    return true;
  }
  // The gap closes by its share of the frame first, along the map's axes (taken in the robot's
  // own axes it would point away on a trip toward -z, and the robot would never arrive); then
  // the common step turns the robot and drives it on at its own speed.
  self.translate_world(gap * dt);
  chain::walk_step(self, goal, 0, 移动速度, movedir, controller.get(), dt);
  return false;
}

void 生产线机器人::Init() {
  target.reset();
  货物数量 = 0;
  state = State::空闲;
  index = 0;
  chain::hide_markers(list);
  if (auto* wait = 机器人等候点.get()) object().set_position(wait->position());
}
