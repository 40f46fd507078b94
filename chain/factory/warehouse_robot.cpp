/*
 * Carries goods from the piles to the truck loading point in two states. While fetching, 去搬货 picks
 * a pile, walks to it and empties it; while delivering, 去送货 walks to the drop spot and keeps
 * offering the load. The cycle restarts when 运走货物 is called.
 */
#include "chain/factory/warehouse_robot.hpp"

#include <algorithm>

#include <glm/glm.hpp>

#include "chain/factory/stack_markers.hpp"
#include "platform/engine/scene_object.hpp"

namespace {

using State = 仓库机器人::State;

// Only the first three piles take part in the choice.
constexpr std::size_t kChoice = 3;

}  // namespace

void 仓库机器人::declare(platform::engine::Declaration<仓库机器人>& d) {
  d.field("_货车装货点", &仓库机器人::_货车装货点);
  d.field("仓库巧克力堆放点列表", &仓库机器人::仓库巧克力堆放点列表);
  d.field("仓库机器人装货点列表", &仓库机器人::仓库机器人装货点列表);
  d.field("仓库机器人卸货点", &仓库机器人::仓库机器人卸货点);
  d.field("list", &仓库机器人::list);
  d.field("移动速度", &仓库机器人::移动速度);
  d.op<&仓库机器人::去搬货>("去搬货");
  d.op<&仓库机器人::去送货>("去送货");
  d.op<&仓库机器人::运走货物>("运走货物");
  d.op<&仓库机器人::Init>("Init");
}

void 仓库机器人::on_frame() {
  if (state == State::取货) {
    const std::size_t n = std::min(kChoice, 仓库巧克力堆放点列表.size());
    const bool goods = std::any_of(仓库巧克力堆放点列表.begin(), 仓库巧克力堆放点列表.begin() + n,
                                   [](const auto& pile) { return pile && pile->_货物数量 > 0; });
    if (goods) 去搬货();
  } else if (state == State::送货) {
    去送货();
  }
}

void 仓库机器人::去搬货() {
  // The choice is made once per trip and holds until arrival, even if another pile grows larger
  // meanwhile.
  if (!目标装货点) {
    float largest = 0;
    bool any = false;
    for (std::size_t i = 0; i < std::min(kChoice, 仓库巧克力堆放点列表.size()); ++i) {
      if (const auto* pile = 仓库巧克力堆放点列表[i].get()) {
        if (!any || pile->_货物数量 > largest) largest = pile->_货物数量;
        any = true;
      }
    }
    for (std::size_t i = 0; any && i < 仓库巧克力堆放点列表.size(); ++i) {
      const auto& pile = 仓库巧克力堆放点列表[i];
      // The loop runs on after a match, so three piles holding 5, 8 and 8 send the robot to the
      // third.
      if (!pile || pile->_货物数量 != largest) continue;
      目标巧克力堆放点 = pile;
      目标装货点 = i < 仓库机器人装货点列表.size() ? 仓库机器人装货点列表[i] : nullptr;
    }
  }
  if (!移动()) return;
  auto* pile = 目标巧克力堆放点.get();
  if (pile) {
    _货物数量 = pile->_货物数量;
    // Copied before 货物取走, which sets the pile's index to -1 and its amount to 0.
    index = pile->index;
    pile->货物取走();
  }
  目标装货点.reset();
  state = State::送货;
  index = std::min(index, static_cast<std::int32_t>(list.size()) - 1);
  chain::show_markers(list, index);
}

void 仓库机器人::去送货() {
  目标装货点 = 仓库机器人卸货点;
  if (移动()) {
    if (auto* point = _货车装货点.get()) point->当前货物量 = _货物数量;
  }
}

bool 仓库机器人::移动() {
  auto* goal = 目标装货点.get();
  if (!goal) return false;
  auto& self = object();
  const glm::vec3 gap = goal->position() - self.position();
  const float distance = glm::length(gap);
  // Returning here also keeps a zero distance from reaching the division below.
  if (distance < kStopDistance) {
    self.set_position(goal->position());
    return true;
  }
  // Capped so the robot cannot overshoot: speed 100 and a 0.02 s frame allow 2 units, but a gap of
  // 1.5 gives a step of 1.5.
  const float step = std::min(移动速度 * frame_time(), distance);
  self.translate_world(gap / distance * step);
  return false;
}

void 仓库机器人::运走货物() {
  index = -1;
  chain::hide_markers(list);
  if (auto* point = _货车装货点.get()) {
    point->当前货物量 = 0;
    point->有人已到 = false;
  }
  _货物数量 = 0;
  // The target is still the drop spot; left set, it would make 去搬货 skip choosing a pile.
  目标装货点.reset();
  state = State::取货;
}

void 仓库机器人::Init() {
  chain::hide_markers(list);
  _货物数量 = 0;
  index = 0;
  state = State::取货;
}
