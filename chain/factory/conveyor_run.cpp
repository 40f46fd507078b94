#include "chain/factory/conveyor_run.hpp"

void 生产线履带::declare(platform::engine::Declaration<生产线履带>& d) {
  d.field("事件节点", &生产线履带::事件节点);
  d.field("生产线", &生产线履带::生产线);
}
