#include "chain/factory/warehouse_robot.hpp"

void 仓库机器人::declare(platform::engine::Declaration<仓库机器人>& d) {
  d.field("_货车装货点", &仓库机器人::_货车装货点);
  d.field("仓库巧克力堆放点列表", &仓库机器人::仓库巧克力堆放点列表);
  d.field("仓库机器人装货点列表", &仓库机器人::仓库机器人装货点列表);
  d.field("仓库机器人卸货点", &仓库机器人::仓库机器人卸货点);
  d.field("list", &仓库机器人::list);
  d.field("移动速度", &仓库机器人::移动速度);
}
