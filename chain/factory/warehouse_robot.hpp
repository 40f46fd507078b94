#pragma once
// The warehouse robot: takes the fullest warehouse pile to the truck loading point and waits
// there until a truck has taken it.

#include <cstdint>
#include <vector>

#include "chain/factory/truck_loading_point.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 仓库机器人 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<仓库机器人>& d);

  platform::engine::Ref<货车装货点> _货车装货点;
  std::vector<platform::engine::Ref<仓库巧克力堆放点>> 仓库巧克力堆放点列表;
  std::vector<platform::engine::ObjectRef> 仓库机器人装货点列表;
  platform::engine::ObjectRef 仓库机器人卸货点;
  std::vector<platform::engine::ObjectRef> list;
  float 移动速度 = 0;
  std::int32_t state = 0;
  platform::engine::Ref<仓库巧克力堆放点> 目标巧克力堆放点;
  std::int32_t index = 0;
  platform::engine::ObjectRef 目标装货点;
  float _货物数量 = 0;
};
