#include "scenery/front_desk_visitor_control.hpp"

void 前台流动人员控制::declare(platform::engine::Declaration<前台流动人员控制>& d) {
  d.field("出生点1", &前台流动人员控制::出生点1);
  d.field("客人列表", &前台流动人员控制::客人列表);
}
