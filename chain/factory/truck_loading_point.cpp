#include "chain/factory/truck_loading_point.hpp"

#include "chain/factory/warehouse_robot.hpp"

void 货车装货点::declare(platform::engine::Declaration<货车装货点>& d) {
  d.field("仓库机器人", &货车装货点::仓库机器人);
}
