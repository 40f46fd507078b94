#include "scenery/area_hot_spot.hpp"

void 功能区域::declare(platform::engine::Declaration<功能区域>& d) {
  d.field("区域类型", &功能区域::区域类型);
}
