#pragma once
// The drying unloading point: units spread out on the yard, waiting for the shelf worker.

#include "platform/engine/component.hpp"

class 晾晒卸货点 : public platform::engine::Component {
 public:
  float 货物数量() const { return _货物数量; }
  void 货物数量(float value) { _货物数量 = value; }

  float _货物数量 = 0;
};
