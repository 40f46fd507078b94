/*
 * Moves units from the forklifts' unloading count to the drying count, one at a time. on_frame
 * starts the walks, and the animation events 端货完成 and 卸货完成 change the counts and let the next walk
 * begin. The flag 完成端货 links the two halves: it is raised when the box is lifted and lowered when
 * it is spread out.
 */
#include "chain/raw/drying_worker.hpp"

#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

namespace {

叉车卸货点* forklift_unloading_point() {
  return chain::Stations::current() ? chain::Stations::current()->_叉车卸货点.get() : nullptr;
}

}  // namespace

void 晾晒工::declare(platform::engine::Declaration<晾晒工>& d) {
  d.field("移动速度", &晾晒工::移动速度);
  d.op<&晾晒工::Init>("Init");
  d.op<&晾晒工::去搬货>("去搬货");
  d.op<&晾晒工::去送货>("去送货");
  d.op<&晾晒工::端货完成>("端货完成");
  d.op<&晾晒工::卸货完成>("卸货完成");
}

void 晾晒工::Init() {
  state = State::空闲;
  target.reset();
  完成端货 = false;
  if (chain::Stations::current()) {
    if (auto* spot = chain::Stations::current()->_晾晒工人等候点.get()) object().set_position(spot->position());
  }
  播放动画("待机", 0);
}

void 晾晒工::on_frame() {
  if (!chain::Stations::current()) return;
  const 叉车卸货点* unloaded = forklift_unloading_point();
  if (!unloaded) return;
  // The state stays 空闲 during this walk, so the block runs again each frame until arrival turns it
  // into 搬货.
  if (unloaded->货物数量 > 0 && state == State::空闲) {
    target = chain::Stations::current()->_晾晒工人搬货点;
    去搬货(State::搬货);
  }
  switch (state) {
    case State::晾晒完毕:
      return fetch_again_or_wait(*unloaded);
    case State::搬货:
      // Arriving is not enough to leave: the worker stands here until 端货完成 raises the flag.
      if (完成端货) 去送货(State::晾晒中);
      return;
    case State::空闲:
    case State::晾晒中:
      return;
  }
}

// During the walk back the state stays 晾晒完毕, so the count is looked at again each frame. A unit
// unloaded meanwhile sets 空闲, and the next frame turns the worker round to fetch it.
void 晾晒工::fetch_again_or_wait(const 叉车卸货点& unloaded) {
  if (unloaded.货物数量 != 0) {
    state = State::空闲;
    return;
  }
  target = chain::Stations::current()->_晾晒工人等候点;
  移动("无货物走", 60, State::空闲, "待机");
}

void 晾晒工::去搬货(State 到目标后的状态) {
  移动("无货物走", 60, 到目标后的状态, "晾晒端箱子");
}

void 晾晒工::去送货(State) {
  if (chain::Stations::current()) target = chain::Stations::current()->_晾晒工人卸货点.object();
  移动("晾晒走", 60, State::晾晒中, "晾晒撒");
}

void 晾晒工::端货完成() {
  if (auto* point = forklift_unloading_point()) point->货物数量 -= 1;
  完成端货 = true;
}

void 晾晒工::卸货完成() {
  完成端货 = false;
  // Set before the check below, so that a missing drying point loses the count but does not leave
  // the worker stuck in 晾晒中.
  state = State::晾晒完毕;
  if (!chain::Stations::current() || !chain::Stations::current()->_晾晒工人卸货点) return;
  auto& drying = *chain::Stations::current()->_晾晒工人卸货点;
  drying.货物数量(drying.货物数量() + 1);
  engine().log().info("卸货完成，_晾晒工人卸货点货物数量 = {}", drying.货物数量());
}

void 晾晒工::移动(std::string_view 触发字段, int 停止距离, State 到目标后的状态,
                  std::string_view 到目标后的动画名) {
  chain::move_agent(*this, 触发字段, 停止距离, 移动速度, 到目标后的状态, 到目标后的动画名);
}
