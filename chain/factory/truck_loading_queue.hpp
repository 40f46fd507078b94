#pragma once
// The truck loading-queue manager: admits arriving trucks to the waiting places, moves the row
// up and sends the head truck to the loading point when it is free.

#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/factory/truck_loading_place.hpp"
#include "chain/factory/truck_loading_point.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 货车装货队列管理 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车装货队列管理>& d);

  std::vector<platform::engine::ObjectRef> 货车列表;
  std::vector<platform::engine::Ref<货车装货等待区>> 货车上货等待区列表;
  std::vector<platform::engine::Ref<货车>> 当前货车队列;
  platform::engine::Ref<::货车装货点> 货车装货点;
};
