#include "chain/factory/line_robot.hpp"

void 生产线机器人::declare(platform::engine::Declaration<生产线机器人>& d) {
  d.field("负责的巧克力堆放点", &生产线机器人::负责的巧克力堆放点);
  d.field("机器人等候点", &生产线机器人::机器人等候点);
  d.field("机器人卸货点", &生产线机器人::机器人卸货点);
  d.field("卸货巧克力堆放点", &生产线机器人::卸货巧克力堆放点);
  d.field("移动速度", &生产线机器人::移动速度);
  d.field("list", &生产线机器人::list);
}
