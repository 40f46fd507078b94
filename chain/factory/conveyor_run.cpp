#include "chain/factory/conveyor_run.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"

void 生产线履带::declare(platform::engine::Declaration<生产线履带>& d) {
  d.field("事件节点", &生产线履带::事件节点);
  d.field("生产线", &生产线履带::生产线);
  d.op<&生产线履带::出货>("出货");
}

void 生产线履带::出货() {
  static const platform::engine::OpName k堆货物("堆货物");
  auto& engine = this->engine();
  const PlayerData& record = GameGlobal::当前角色();
  const float amount = record.叉车容量() / static_cast<float>(record.生产线条数());
  if (auto* pile = engine.find(事件节点)) {
    engine.send_upwards(*pile, k堆货物, amount);
  } else {
    // The template names a pile the scene lacks (or hides): the box is lost, not the run.
    engine.log().error("{}: no active object \"{}\" to take the goods of {}", object().path(),
                       事件节点, 生产线);
  }
  // Gone, it leaves the list of transient objects too, so that hours of runs keep it short.
  std::erase(GameGlobal::实例化物体(), object().ref());
  engine.scene().destroy(object());
}
