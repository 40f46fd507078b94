#pragma once
// A truck delivery waiting place; place 0 is at the barrier.

#include "chain/factory/truck.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 货车交付等待区 : public platform::engine::Component {
 public:
  bool 有人预定 = false;
  platform::engine::Ref<货车> 当前货车;
  bool 有人已到 = false;
};
