#include "chain/factory/truck_loading_queue.hpp"

void 货车装货队列管理::declare(platform::engine::Declaration<货车装货队列管理>& d) {
  d.field("货车装货点", &货车装货队列管理::货车装货点);
}
