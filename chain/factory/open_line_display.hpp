#pragma once
// Shows one object per bought production line when its object becomes active.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 检测开生产线数量 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<检测开生产线数量>& d);

  std::vector<platform::engine::ObjectRef> list;
};
