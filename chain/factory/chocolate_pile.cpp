#include "chain/factory/chocolate_pile.hpp"

void 巧克力堆放点::declare(platform::engine::Declaration<巧克力堆放点>& d) {
  d.field("管理的工人", &巧克力堆放点::管理的工人);
  d.field("list", &巧克力堆放点::list);
  d.field("堆放点标识", &巧克力堆放点::堆放点标识);
}
