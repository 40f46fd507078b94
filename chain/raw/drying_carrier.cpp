/*
 * Runs the carrier's round as a state machine stepped once a frame. The walking states set the
 * target and hand 移动 the state to take on arrival, while the two animation states stand still
 * until 取货完毕 or 卸货创建履带 is called. Those two calls do the real work: one takes a box off the shelf
 * count, the other starts the conveyor runs.
 */
#include "chain/raw/drying_carrier.hpp"

#include "chain/raw/conveyor_start.hpp"
#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

namespace {

货架* shelf() {
  return chain::Stations::current() ? chain::Stations::current()->_货架.get() : nullptr;
}

}  // namespace

void 晾晒搬运工人::declare(platform::engine::Declaration<晾晒搬运工人>& d) {
  d.field("移动速度", &晾晒搬运工人::移动速度);
  d.field("搬货点", &晾晒搬运工人::搬货点);
  d.field("送货点", &晾晒搬运工人::送货点);
  d.op<&晾晒搬运工人::Init>("Init");
  d.op<&晾晒搬运工人::去搬货>("去搬货");
  d.op<&晾晒搬运工人::去送货>("去送货");
  d.op<&晾晒搬运工人::去等待>("去等待");
  d.op<&晾晒搬运工人::等待>("等待");
  d.op<&晾晒搬运工人::取货完毕>("取货完毕");
  d.op<&晾晒搬运工人::卸货创建履带>("卸货创建履带");
  d.op<&晾晒搬运工人::创建履带1>("创建履带1");
  d.op<&晾晒搬运工人::创建履带2>("创建履带2");
  d.op<&晾晒搬运工人::创建履带3>("创建履带3");
}

void 晾晒搬运工人::Init() {
  state = State::去搬货点;
  target.reset();
  if (auto* spot = 搬货点.get()) object().set_position(spot->position());
  播放动画("待机", 0);
}

void 晾晒搬运工人::on_frame() {
  switch (state) {
    case State::去搬货点:
      target = 搬货点;
      去搬货();
      break;
    case State::等货:
      等待();
      break;
    case State::开始取货:
      // The state moves on in the same frame, so the animation is started once and not again on
      // each frame of the wait.
      播放动画("取货", 0);
      state = State::取货中;
      break;
    case State::去送货点:
      target = 送货点;
      去送货();
      break;
    case State::开始卸货:
      播放动画("卸可可豆", 0);
      state = State::卸货中;
      break;
    case State::取货中:
    case State::卸货中:
      break;  // until their animation's event
  }
}

void 晾晒搬运工人::等待() {
  播放动画("待机", 0);
  const 货架* boxes = shelf();
  // The shelf is only looked at here; the count drops later, in 取货完毕, so a box being lifted still
  // counts as on the shelf.
  if (!boxes || boxes->_货物数量 <= 0) return;
  object().look_at_flat(boxes->object().position());
  state = State::开始取货;
}

void 晾晒搬运工人::取货完毕() {
  // The state moves on even without a shelf; otherwise the carrier would stand in 取货中 until the
  // world reset.
  if (auto* boxes = shelf()) boxes->_货物数量 -= 1;
  state = State::去送货点;
}

void 晾晒搬运工人::卸货创建履带() {
  chain::start_conveyor_runs(engine());
  state = State::去搬货点;
}

void 晾晒搬运工人::创建履带1() {
  chain::make_conveyor_run(engine(), 1);
}
void 晾晒搬运工人::创建履带2() {
  chain::make_conveyor_run(engine(), 2);
}
void 晾晒搬运工人::创建履带3() {
  chain::make_conveyor_run(engine(), 3);
}

void 晾晒搬运工人::移动(std::string_view 触发字段, int 停止距离, State 到目标后的状态) {
  chain::move_agent(*this, 触发字段, 停止距离, 移动速度, 到目标后的状态, "");
}
