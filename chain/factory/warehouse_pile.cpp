/*
 * Keeps a pile's amount and its row of visible markers in step as line robots add goods and the
 * warehouse robot takes them all.
 */
#include "chain/factory/warehouse_pile.hpp"

#include <algorithm>

#include "chain/factory/stack_markers.hpp"
#include "player/game_global.hpp"

void 仓库巧克力堆放点::declare(platform::engine::Declaration<仓库巧克力堆放点>& d) {
  d.field("list", &仓库巧克力堆放点::list);
  d.field("仓库标识", &仓库巧克力堆放点::仓库标识);
  d.op<&仓库巧克力堆放点::货物取走>("货物取走");
  d.op<&仓库巧克力堆放点::Init>("Init");
}

float 仓库巧克力堆放点::获取最大货物量() const {
  const PlayerData& record = GameGlobal::当前角色();
  switch (仓库标识) {
    case 1:
      return record.生产线1容量();
    case 2:
      return record.生产线2容量();
    case 3:
      return record.生产线3容量();
    default:
      return 0;
  }
}

void 仓库巧克力堆放点::堆放货物(std::int32_t index, float 货物数量) {
  _货物数量 += 货物数量;
  const float cap = 获取最大货物量();
  if (cap <= _货物数量) _货物数量 = cap;
  // index is the last shown marker, hence the extra 1: 2 here and 3 from the robot give 6, seven
  // markers in all. An empty list gives -1.
  this->index = std::min(this->index + index + 1, static_cast<std::int32_t>(list.size()) - 1);
  chain::show_markers(list, this->index);
}

void 仓库巧克力堆放点::货物取走() {
  index = -1;
  chain::hide_markers(list);
  _货物数量 = 0;
}

void 仓库巧克力堆放点::Init() {
  chain::hide_markers(list);
  _货物数量 = 0;
  index = -1;
}
