#pragma once
// A harvest hand-over waiting place: a marker that no worker uses.

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 采集交货等待区 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<采集交货等待区>& d) {
    d.op<&采集交货等待区::装货完毕>("装货完毕");
  }

  void 装货完毕() { 是否有人 = false; }

  bool 是否有人 = false;
};
