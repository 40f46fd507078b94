/*
 * Passes the truck's loaded signal on to the warehouse robot: 装货完毕 arrives as a named operation
 * and leaves as 运走货物, without touching the amount on offer.
 */
#include "chain/factory/truck_loading_point.hpp"

#include "chain/factory/warehouse_robot.hpp"
#include "platform/engine/engine.hpp"

void 货车装货点::declare(platform::engine::Declaration<货车装货点>& d) {
  d.field("仓库机器人", &货车装货点::仓库机器人);
  d.op<&货车装货点::Init>("Init");
  d.op<&货车装货点::装货完毕>("装货完毕");
}

void 货车装货点::Init() {
  当前货物量 = 0;
  有人已到 = false;
}

void 货车装货点::装货完毕() {
  static const platform::engine::OpName k运走货物("运走货物");
  if (auto* robot = 仓库机器人.get()) engine().send_upwards(robot->object(), k运走货物);
}
