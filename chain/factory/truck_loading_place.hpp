#pragma once
// A truck loading waiting place; place 0 is the head of the row, next to the loading point.

#include "chain/factory/truck.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 货车装货等待区 : public platform::engine::Component {
 public:
  bool 有人预定 = false;
  bool 有人已到 = false;
  platform::engine::Ref<货车> 当前货车;
};
