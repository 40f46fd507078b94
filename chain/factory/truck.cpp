#include "chain/factory/truck.hpp"

void 货车::declare(platform::engine::Declaration<货车>& d) {
  d.field("序号", &货车::序号);
  d.field("state", &货车::state);
  d.field("移动速度", &货车::移动速度);
  d.field("是假车", &货车::是假车);
  d.field("当前货物量", &货车::当前货物量);
}
