#pragma once
// The drying unloading point: units spread out on the yard, waiting for the shelf worker.

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 晾晒卸货点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒卸货点>& d);

  // The world reset: nothing spread out.
  void Init() { _货物数量 = 0; }

  float 货物数量() const { return _货物数量; }
  void 货物数量(float value) { _货物数量 = value; }

  float _货物数量 = 0;
};
