#include "scenery/walking_clerk.hpp"

void 文员移动::declare(platform::engine::Declaration<文员移动>& d) {
  d.field("办公室文员根节点", &文员移动::办公室文员根节点);
  d.field("书架", &文员移动::书架);
  d.field("办公桌", &文员移动::办公桌);
  d.field("移动速度", &文员移动::移动速度);
}
