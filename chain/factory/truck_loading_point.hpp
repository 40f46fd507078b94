#pragma once
// The truck loading point: offers the warehouse robot's load to the truck standing there.

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 仓库机器人;

class 货车装货点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车装货点>& d);

  void Init();
  // The truck has loaded: the warehouse robot is released (its "运走货物").
  void 装货完毕();

  platform::engine::Ref<::仓库机器人> 仓库机器人;
  bool 有人已到 = false;
  float 当前货物量 = 0;
};
