/*
 * Runs a harvester's round: find a tree, walk to it, harvest, carry the unit to the pile and hand
 * it over. on_frame handles the walks and arrivals, two polls a second apart start the walk to a
 * tree and the walk to the pile, and delayed calls end the harvest and the hand-over. The target
 * field serves the walks in turn, holding the tree, the pile or the rest spot, so the current
 * state tells what it refers to.
 */
#include "chain/raw/harvester.hpp"

#include "chain/raw/tree.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "chain/stations.hpp"

namespace {

using State = 采树工::State;

// Close enough to stand on the spot, and more than a step at the fastest walk and frame.
constexpr int kRestStopDistance = 20;

Tree* tree_of(const platform::engine::ObjectRef& target) {
  auto* o = target.get();
  return o ? o->get<Tree>() : nullptr;
}

}  // namespace

void 采树工::declare(platform::engine::Declaration<采树工>& d) {
  d.field("序号", &采树工::序号);
  d.field("移动速度", &采树工::移动速度);
  d.field("休息点", &采树工::休息点);
  d.op<&采树工::Init>("Init");
  d.op<&采树工::找可采集的树>("找可采集的树");
  d.op<&采树工::去堆放采集点交货>("去堆放采集点交货");
  d.op<&采树工::开始采集>("开始采集");
  d.op<&采树工::采集结束>("采集结束");
  d.op<&采树工::开始交货>("开始交货");
  d.op<&采树工::交货完毕>("交货完毕");
}

void 采树工::on_first_frame() {
  controller = object().get<platform::engine::CharacterMover>();
  invoke_repeating("找可采集的树", 0, 1);
  invoke_repeating("去堆放采集点交货", 0, 1);
  startPosition = object().position();
  started_ = true;
}

void 采树工::Init() {
  // One that never ran has no start recorded and stands where the scene put it.
  if (started_) object().set_position(startPosition);
  state = State::空闲;
  target.reset();
  播放动画("等待", 0);
}

void 采树工::on_frame() {
  switch (state) {
    case State::去采树:
      移动("无货物行走", 60, State::到了树下);
      break;
    case State::到了树下:
      开始采集();
      break;
    case State::去交货:
      移动("有货物行走", 60, State::到了堆放点);
      break;
    case State::到了堆放点:
      开始交货();
      break;
    case State::去休息点:
      移动("无货物行走", kRestStopDistance, State::空闲);
      break;
    case State::空闲:
    case State::采集中:
    case State::采集完毕:
    case State::交货中:
      break;  // until a once-a-second call or a delayed one
  }
}

void 采树工::找可采集的树() {
  // A harvester on its way to rest may also be sent, so a tree found meanwhile breaks off that
  // walk.
  if ((state != State::空闲 && state != State::去休息点) || !chain::Stations::current()) return;
  chain::Stations& world = *chain::Stations::current();
  // A plot not yet open is hidden with its trees: nothing grows there to harvest.
  Tree* tree = 序号 <= 8 ? world.near_trees.first(engine(), world.树列表_1, world.树列表_2)
                         : world.far_trees.first(engine(), world.树列表_3, world.树列表_4);
  if (!tree) {
    go_to_rest();
    return;
  }
  target = &tree->object();
  state = State::去采树;
}

void 采树工::go_to_rest() {
  const auto* spot = 休息点.get();
  // One already walking to the rest spot is left alone.
  if (state != State::空闲 || !spot) return;
  // Without this distance check a harvester standing at its spot would set off again at each poll
  // that finds no tree.
  if (glm::length(spot->position() - object().position()) < kRestStopDistance) return;
  target = 休息点;
  state = State::去休息点;
}

void 采树工::开始采集() {
  Tree* tree = tree_of(target);
  if (!tree) return;
  // The tree is checked again on arrival, since it may have stopped being harvestable during the
  // walk; the next poll then looks for another.
  if (!tree->可采集()) {
    state = State::空闲;
    return;
  }
  state = State::采集中;
  engine().send_upwards(*target, "开始采集");
  播放动画("采集", 0);
  // The value is used as a delay in seconds, so a larger 采集速度 makes the harvest take longer.
  invoke("采集结束", GameGlobal::当前角色().采集速度());
}

void 采树工::采集结束() {
  // A delayed call that arrives after Init finds the state 空闲 and does nothing.
  if (state != State::采集中 || !target) return;
  engine().send_upwards(*target, "采集1次");
  state = State::采集完毕;
  播放动画("等待", 0);
}

void 采树工::去堆放采集点交货() {
  if (state != State::采集完毕 || !chain::Stations::current()) return;
  // From here on the target is the pile, no longer the tree.
  target = chain::Stations::current()->_堆放采集点.object();
  state = State::去交货;
}

void 采树工::开始交货() {
  播放动画("装货", 0);
  // Leaving 到了堆放点 at once keeps on_frame from scheduling a second hand-over in the next frame.
  state = State::交货中;
  invoke("交货完毕", 1);
}

void 采树工::交货完毕() {
  // The message reaches the pile's own 交货完毕, which adds 1 to its count.
  if (auto* pile = target.get()) engine().send_upwards(*pile, "交货完毕");
  state = State::空闲;
}

void 采树工::移动(std::string_view 动画名, int 停止距离, State 到目标后的状态) {
  chain::move_agent(*this, 动画名, 停止距离, GameGlobal::当前角色().工人移动速度() * 移动速度,
                    到目标后的状态, "等待");
}
