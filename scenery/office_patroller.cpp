#include "scenery/office_patroller.hpp"

void 办公室生产线巡逻员::declare(platform::engine::Declaration<办公室生产线巡逻员>& d) {
  d.field("办公室目标", &办公室生产线巡逻员::办公室目标);
  d.field("生产线目标", &办公室生产线巡逻员::生产线目标);
  d.field("移动速度", &办公室生产线巡逻员::移动速度);
}
