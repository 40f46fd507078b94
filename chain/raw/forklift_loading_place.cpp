/*
 * Tracks who holds a loading place and passes loads on to that forklift, one second after they are
 * put on.
 */
#include "chain/raw/forklift_loading_place.hpp"

#include "chain/raw/forklift.hpp"
#include "platform/engine/engine.hpp"

void 叉车上货等待区::declare(platform::engine::Declaration<叉车上货等待区>& d) {
  d.op<&叉车上货等待区::装货完毕>("装货完毕");
  d.op<&叉车上货等待区::通知叉车>("通知叉车");
}

void 叉车上货等待区::装货完毕() {
  if (当前叉车) invoke("通知叉车", 1);
}

void 叉车上货等待区::通知叉车() {
  if (当前叉车) engine().send_upwards(当前叉车->object(), "装货完毕");
  if (++装货次数 == 2) {
    装货次数 = 0;
    有人预定 = false;
    有人已到 = false;
  }
}

void 叉车上货等待区::交给(叉车& forklift) {
  有人预定 = true;
  当前叉车 = &forklift;
}

void 叉车上货等待区::空出() {
  有人预定 = false;
  有人已到 = false;
  当前叉车.reset();
}

void 叉车上货等待区::清空() {
  空出();
  装货次数 = 0;
  // A pending notice would count a load after the reset, since 通知叉车 counts even without a
  // forklift.
  cancel_invoke("通知叉车");
}
