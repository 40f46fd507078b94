#pragma once
// A harvest hand-over waiting place: a marker that no worker uses.

#include "platform/engine/component.hpp"

class 采集交货等待区 : public platform::engine::Component {
 public:
  bool 是否有人 = false;
};
