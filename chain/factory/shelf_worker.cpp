#include "chain/factory/shelf_worker.hpp"

void 上架工::declare(platform::engine::Declaration<上架工>& d) {
  d.field("货架假", &上架工::货架假);
  d.field("取货点假", &上架工::取货点假);
  d.field("等候点假", &上架工::等候点假);
  d.field("移动速度", &上架工::移动速度);
  d.field("是假人", &上架工::是假人);
}
