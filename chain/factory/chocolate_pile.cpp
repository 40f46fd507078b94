/*
 * The pile's state is an amount and the index of the last marker shown, -1 for none; goods are
 * counted a second after arrival.
 */
#include "chain/factory/chocolate_pile.hpp"

#include <cmath>

#include "chain/factory/stack_markers.hpp"

void 巧克力堆放点::declare(platform::engine::Declaration<巧克力堆放点>& d) {
  d.field("管理的工人", &巧克力堆放点::管理的工人);
  d.field("list", &巧克力堆放点::list);
  d.field("堆放点标识", &巧克力堆放点::堆放点标识);
  d.op<&巧克力堆放点::堆货物>("堆货物");
  d.op<&巧克力堆放点::搬运完成>("搬运完成");
  d.op<&巧克力堆放点::运走货物>("运走货物");
  d.op<&巧克力堆放点::Init>("Init");
}

void 巧克力堆放点::堆货物(float 货物数) {
  if (auto* worker = 管理的工人.get()) worker->cross_fade("流水线搬运", 0);
  要搬的货物 = static_cast<std::int32_t>(std::trunc(货物数));
  invoke("搬运完成", 1);
}

void 巧克力堆放点::搬运完成() {
  // With three markers the index stops at 2; later runs raise only the amount.
  if (index < static_cast<std::int32_t>(list.size()) - 1) chain::show_marker(list, ++index);
  当前货物数量 += static_cast<float>(要搬的货物);
}

void 巧克力堆放点::运走货物() {
  // Back to -1 so the next run shows marker 0; the robot copies index and amount before this
  // clears them.
  index = -1;
  chain::hide_markers(list);
  当前货物数量 = 0;
}

void 巧克力堆放点::Init() {
  chain::hide_markers(list);
}
