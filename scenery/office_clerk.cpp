/*
 * Swaps a typing figure for a walking one. A repeating call asks the clerk to leave, first with no
 * delay and then every 30 s, and 回到座位 is what ends an absence.
 */
#include "scenery/office_clerk.hpp"

#include "platform/engine/engine.hpp"

void 办公室文员::declare(platform::engine::Declaration<办公室文员>& d) {
  d.field("文员打字", &办公室文员::文员打字);
  d.field("文员移动", &办公室文员::文员移动);
  d.op<&办公室文员::回到座位>("回到座位");
  d.op<&办公室文员::离开座位>("离开座位");
}

void 办公室文员::on_first_frame() {
  回到座位();
  invoke_repeating("离开座位", 0, kLeavePeriod);
}

void 办公室文员::回到座位() {
  state = State::坐着;
  if (文员移动) 文员移动->set_active(false);
  if (文员打字) 文员打字->set_active(true);
}

void 办公室文员::离开座位() {
  // A repeat that comes while the clerk is still away is dropped.
  if (state != State::坐着) return;
  state = State::离座;
  if (文员移动) 文员移动->set_active(true);
  if (文员打字) 文员打字->set_active(false);
  if (文员移动) engine().send_upwards(*文员移动, "去翻柜子");
}
