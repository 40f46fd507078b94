#include "chain/factory/warehouse_pile.hpp"

void 仓库巧克力堆放点::declare(platform::engine::Declaration<仓库巧克力堆放点>& d) {
  d.field("list", &仓库巧克力堆放点::list);
  d.field("仓库标识", &仓库巧克力堆放点::仓库标识);
}
