#pragma once
// Shows one object per bought production line when its object becomes active.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 检测开生产线数量 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<检测开生产线数量>& d);

  // Shows the object of each line whose technology is at level 1; never hides one.
  void on_became_active() override;

  std::vector<platform::engine::ObjectRef> list;
};
