/*
 * Binds the chain's component classes to the names that scenes know them by. Goods start at 生产线履带,
 * which reaches 巧克力堆放点 by object name and a named operation; 生产线机器人 then empties that pile and
 * hands the load to 仓库巧克力堆放点.
 */
#include "chain/factory/factory_chain.hpp"

#include "chain/factory/barrier.hpp"
#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/conveyor_run.hpp"
#include "chain/factory/line_robot.hpp"
#include "chain/factory/money_effect.hpp"
#include "chain/factory/open_line_display.hpp"
#include "chain/factory/settlement_effect.hpp"
#include "chain/factory/shelf.hpp"
#include "chain/factory/shelf_worker.hpp"
#include "chain/factory/truck.hpp"
#include "chain/factory/truck_delivery_place.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "chain/factory/truck_loading_place.hpp"
#include "chain/factory/truck_loading_point.hpp"
#include "chain/factory/truck_loading_queue.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "chain/factory/warehouse_robot.hpp"
#include "platform/engine/registry.hpp"

namespace chain {

void register_factory_chain(platform::engine::ComponentRegistry& registry) {
  // The string is a literal of its own, so renaming a class in C++ must leave it unchanged for
  // scenes to keep matching.
  registry.add<生产线履带>("生产线履带");
  registry.add<巧克力堆放点>("巧克力堆放点");
  registry.add<仓库巧克力堆放点>("仓库巧克力堆放点");
  // Holds typed references to both piles above, reading the first and calling 堆放货物 on the second.
  registry.add<生产线机器人>("生产线机器人");
  registry.add<检测开生产线数量>("检测开生产线数量");
  registry.add<货架>("货架");
  registry.add<上架工>("上架工");
  registry.add<货车>("货车");
  registry.add<货车装货点>("货车装货点");
  registry.add<仓库机器人>("仓库机器人");
  registry.add<货车装货等待区>("货车装货等待区");
  registry.add<货车装货队列管理>("货车装货队列管理");
  registry.add<货车交付等待区>("货车交付等待区");
  registry.add<货车交付点>("货车交付点");
  registry.add<起落杆>("起落杆");
  registry.add<结算特效>("结算特效");
  registry.add<加钱特效>("加钱特效");
}

}  // namespace chain
