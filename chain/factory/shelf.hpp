#pragma once
// The shelf: boxes waiting in front of the production lines.

#include "platform/engine/component.hpp"

class 货架 : public platform::engine::Component {
 public:
  float 货物数量() const { return _货物数量; }
  void 货物数量(float value) { _货物数量 = value; }

  float _货物数量 = 0;
};
