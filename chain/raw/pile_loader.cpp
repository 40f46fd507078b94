/*
 * Moves cocoa units from the pile to the forklift at the front loading place. A search repeated
 * every second starts the carrying animation when the pile has units and a forklift has arrived;
 * an event of that animation then does the actual transfer and, a second later, the loader is idle
 * and may search again. The pile and the place are looked up afresh through the stations at each
 * step.
 */
#include "chain/raw/pile_loader.hpp"

#include "platform/engine/engine.hpp"
#include "chain/stations.hpp"

namespace {

// The loader serves the front loading place; absent when the scene has none.
叉车上货等待区* front_place() {
  // The emptiness test must come before front(), which is undefined on an empty vector.
  if (!chain::Stations::current() || chain::Stations::current()->叉车上货等待区列表_1.empty()) return nullptr;
  return chain::Stations::current()->叉车上货等待区列表_1.front().get();
}

bool pile_has_units() {
  const 堆放采集点* pile = chain::Stations::current() ? chain::Stations::current()->_堆放采集点.get() : nullptr;
  return pile && pile->累积次数 > 0;
}

}  // namespace

void 堆放点上货工::declare(platform::engine::Declaration<堆放点上货工>& d) {
  d.op<&堆放点上货工::Init>("Init");
  d.op<&堆放点上货工::找空闲叉车交货>("找空闲叉车交货");
  d.op<&堆放点上货工::装货完毕>("装货完毕");
  d.op<&堆放点上货工::等待继续>("等待继续");
}

void 堆放点上货工::Init() {
  state = State::空闲;
  播放动画("等待", 0);
}

void 堆放点上货工::找空闲叉车交货() {
  if (state != State::空闲 || !pile_has_units()) return;
  const 叉车上货等待区* place = front_place();
  // A reserved place is not enough: 有人已到 has to be set, so no carrying starts for a forklift still
  // on its way.
  if (place && place->有人已到) {
    播放动画("搬运", 0);
    state = State::搬运中;
  }
}

void 堆放点上货工::装货完毕() {
  // Pile and forklift are tested again because time has passed since the animation began; the
  // count therefore cannot drop below 0 here.
  if (state != State::搬运中 || !pile_has_units()) return;
  叉车上货等待区* place = front_place();
  if (!place || !place->有人已到) return;
  // pile_has_units() has already shown that both the stations and the pile exist, so neither is
  // tested here.
  --chain::Stations::current()->_堆放采集点->累积次数;
  engine().send_upwards(place->object(), "装货完毕");
  invoke("等待继续", 1);
}
