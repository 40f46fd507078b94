/*
 * Runs the tanker as a loop of states, advanced once a frame. A leg begins by loading its path
 * from the stations, is driven point by point with the smoke on, and ends in an arrival state that
 * hides the smoke and books a delayed call. That call, made by name after 5 seconds, sets the
 * state that starts the opposite leg.
 */
#include "chain/raw/milk_tanker.hpp"

#include "chain/raw/walking.hpp"
#include "chain/stations.hpp"

namespace {

void set_shown(const platform::engine::ObjectRef& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

}  // namespace

void 奶罐车::declare(platform::engine::Declaration<奶罐车>& d) {
  d.field("speed", &奶罐车::speed);
  d.field("smoke", &奶罐车::smoke);
  d.op<&奶罐车::卸货>("卸货");
  d.op<&奶罐车::返回>("返回");
  d.op<&奶罐车::装货>("装货");
}

void 奶罐车::on_frame() {
  switch (state) {
    case State::出发送奶:
    case State::出发返回:
      set_out();
      break;
    case State::送奶路上:
      移动(20, State::到了搅拌机);
      set_shown(smoke, true);
      break;
    case State::返回路上:
      移动(20, State::回到奶厂);
      set_shown(smoke, true);
      break;
    // The arrival state lasts one frame: 卸货 moves on to 卸奶 itself, so the delayed return is booked
    // once and not again on each frame of the rest.
    case State::到了搅拌机:
      卸货();
      set_shown(smoke, false);
      break;
    case State::回到奶厂:
      invoke("装货", 5);
      set_shown(smoke, false);
      // Leaving 回到奶厂 at once keeps the next frame from booking a second 装货.
      state = State::装奶;
      break;
    case State::卸奶:
    case State::装奶:
      break;  // until the delayed call
  }
}

// Both departures share this step, so the direction is read from the state before the state is
// overwritten. The path is appended to target, not assigned.
void 奶罐车::set_out() {
  const bool delivering = state == State::出发送奶;
  if (chain::Stations::current()) {
    const auto& path = delivering ? chain::Stations::current()->_奶罐车送奶路径 : chain::Stations::current()->_奶罐返回路径;
    target.insert(target.end(), path.begin(), path.end());
  }
  state = delivering ? State::送奶路上 : State::返回路上;
}

void 奶罐车::移动(int 停止距离, State 到达后状态) {
  // The step may move targetIndex on to the next waypoint, so the old index is kept to record in
  // tempTarget the point this frame steered for.
  const int index = targetIndex;
  const auto result = chain::walk_path_step(object(), target, targetIndex, 停止距离, speed, movedir,
                                            controller.get(), frame_time());
  if (index >= 0 && index < static_cast<int>(target.size()))
    tempTarget = target[static_cast<std::size_t>(index)];
  if (result == chain::PathResult::arrived) {
    // The next leg appends its points, so the driven ones must go and the index must return to 0;
    // otherwise the tanker would start over on the old path.
    target.clear();
    targetIndex = 0;
    state = 到达后状态;
  }
}

void 奶罐车::卸货() {
  state = State::卸奶;
  invoke("返回", 5);
}
