/*
 * Repeats one wave by timer, messaging each guest by name rather than through its class.
 */
#include "scenery/front_desk_visitor_control.hpp"

#include "platform/engine/engine.hpp"

void 前台流动人员控制::declare(platform::engine::Declaration<前台流动人员控制>& d) {
  d.field("出生点1", &前台流动人员控制::出生点1);
  d.field("客人列表", &前台流动人员控制::客人列表);
  d.op<&前台流动人员控制::创建客人>("创建客人");
}

void 前台流动人员控制::on_first_frame() {
  invoke_repeating("创建客人", 0, kWavePeriod);
}

void 前台流动人员控制::创建客人() {
  for (const auto& guest : 客人列表) {
    if (!guest) continue;
    // A guest switches itself off at the door, so it is woken before the message.
    guest->set_active(true);
    engine().send_upwards(*guest, "去前台");
  }
}
