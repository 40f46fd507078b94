/*
 * Makes the scenery classes known to the engine by string name.
 */
#include "scenery/scenery.hpp"

#include "platform/engine/registry.hpp"
#include "scenery/area_hot_spot.hpp"
#include "scenery/front_desk_visitor.hpp"
#include "scenery/front_desk_visitor_control.hpp"
#include "scenery/hammer_effect.hpp"
#include "scenery/office_clerk.hpp"
#include "scenery/office_patroller.hpp"
#include "scenery/uv_scroll.hpp"
#include "scenery/walking_clerk.hpp"

namespace scenery {

// The strings are separate from the C++ identifiers: a class renamed in code must keep its string
// here, or scenes that use the old name no longer match it.
void register_scenery(platform::engine::ComponentRegistry& registry) {
  registry.add<前台流动人员>("前台流动人员");
  registry.add<前台流动人员控制>("前台流动人员控制");
  registry.add<办公室文员>("办公室文员");
  registry.add<文员移动>("文员移动");
  registry.add<办公室生产线巡逻员>("办公室生产线巡逻员");
  registry.add<功能区域>("功能区域");
  registry.add<建筑锤子特效>("建筑锤子特效");
  registry.add<UVScroll>("UVScroll");
}

}  // namespace scenery
