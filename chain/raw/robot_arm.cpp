/*
 * Takes boxes off the shelf one at a time and starts conveyor runs from animation events. Each
 * frame an idle arm looks at the shelf; a box there starts the animation and makes the arm busy
 * until an unloading event sets it idle again. The three numbered operations each make a single
 * conveyor run and leave the state alone.
 */
#include "chain/raw/robot_arm.hpp"

#include "chain/raw/conveyor_start.hpp"
#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

void 机械臂::declare(platform::engine::Declaration<机械臂>& d) {
  d.op<&机械臂::Init>("Init");
  d.op<&机械臂::卸货创建履带>("卸货创建履带");
  d.op<&机械臂::卸货完毕>("卸货完毕");
  d.op<&机械臂::创建履带1>("创建履带1");
  d.op<&机械臂::创建履带2>("创建履带2");
  d.op<&机械臂::创建履带3>("创建履带3");
}

// The box is taken as the transfer starts; the next one once the arm is back.
void 机械臂::on_frame() {
  if (state != State::空闲 || !chain::Stations::current()) return;
  货架* shelf = chain::Stations::current()->_货架.get();
  if (!shelf || shelf->_货物数量 <= 0) return;
  播放动画("启动", 0);
  // Count and state change in the same frame: a shelf of 3 drops to 2 and stays there, as far as
  // the arm goes, until an unloading event frees it.
  shelf->_货物数量 -= 1;
  state = State::工作中;
}

// The put-down that also starts the conveyor runs; 卸货完毕 is the one that only frees the arm.
void 机械臂::卸货创建履带() {
  chain::start_conveyor_runs(engine());
  state = State::空闲;
}

void 机械臂::创建履带1() {
  chain::make_conveyor_run(engine(), 1);
}
void 机械臂::创建履带2() {
  chain::make_conveyor_run(engine(), 2);
}
void 机械臂::创建履带3() {
  chain::make_conveyor_run(engine(), 3);
}
