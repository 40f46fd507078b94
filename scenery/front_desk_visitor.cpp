#include "scenery/front_desk_visitor.hpp"

void 前台流动人员::declare(platform::engine::Declaration<前台流动人员>& d) {
  d.field("移动速度", &前台流动人员::移动速度);
  d.field("前台", &前台流动人员::前台);
  d.field("门口", &前台流动人员::门口);
}
