#include "chain/factory/open_line_display.hpp"

void 检测开生产线数量::declare(platform::engine::Declaration<检测开生产线数量>& d) {
  d.field("list", &检测开生产线数量::list);
}
