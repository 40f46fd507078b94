#pragma once
// A conveyor run: made from "Prefab/生产线履带<n>" for each box, its animation carries the goods
// along line n and, at the end, hands the line's share to the pile named 事件节点.

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 生产线履带 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<生产线履带>& d);

  // The animation event at the line end: the pile receives 叉车容量 / 生产线条数 (the pile keeps
  // the whole part), then the run goes away.
  void 出货();

  std::string 事件节点;
  std::string 生产线;
};
