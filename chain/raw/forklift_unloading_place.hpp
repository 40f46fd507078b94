#pragma once
// A forklift unloading waiting place in front of the unloading point.

#include "platform/engine/component.hpp"

class 叉车卸货等待区 : public platform::engine::Component {
 public:
  bool 有人预定 = false;
  bool 有人已到 = false;
};
