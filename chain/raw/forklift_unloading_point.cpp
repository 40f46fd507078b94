/*
 * Admits one forklift at a time by polling the front unloading places, and passes the unloading
 * animation on to its machinery.
 */
#include "chain/raw/forklift_unloading_point.hpp"

#include "chain/raw/forklift.hpp"
#include "platform/engine/engine.hpp"

void 叉车卸货点::declare(platform::engine::Declaration<叉车卸货点>& d) {
  d.field("list", &叉车卸货点::list);
  d.op<&叉车卸货点::Init>("Init");
  d.op<&叉车卸货点::控制叉车卸货>("控制叉车卸货");
  d.op<&叉车卸货点::开始卸货>("开始卸货");
}

void 叉车卸货点::Init() {
  有人卸货 = false;
  货物数量 = 0;
}

void 叉车卸货点::控制叉车卸货() {
  if (有人卸货) return;
  for (const auto& ref : 叉车::叉车列表_1()) {
    叉车* forklift = ref.get();
    if (forklift && forklift->当前卸货点索引 == 0 &&
        forklift->state == GameGlobal::叉车状态::到了卸货队列) {
      engine().send_upwards(forklift->object(), "去卸货");
      // Raised at the call, not on arrival, so nobody else is called during the drive; the
      // forklift lowers it in 卸货完成.
      有人卸货 = true;
      return;
    }
  }
}

void 叉车卸货点::开始卸货() {
  for (const auto& animator : list) {
    if (animator) animator->cross_fade("卸货", 0);
  }
}
