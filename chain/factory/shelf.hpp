#pragma once
// The shelf: boxes waiting in front of the production lines.

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 货架 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货架>& d) { d.op<&货架::Init>("Init"); }

  float 货物数量() const { return _货物数量; }
  void 货物数量(float value) { _货物数量 = value; }
  void Init() { _货物数量 = 0; }

  float _货物数量 = 0;
};
