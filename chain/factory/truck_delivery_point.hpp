#pragma once
// The delivery point: lets the queued trucks through the barrier one at a time; each load is
// sold there.

#include <vector>

#include "chain/factory/truck.hpp"
#include "chain/factory/truck_delivery_place.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 货车交付点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车交付点>& d);

  bool 有人交付 = false;
  platform::engine::ObjectRef 起落杆;
  platform::engine::TemplateRef 结算特效;
  platform::engine::TemplateRef 加钱特效;
  std::vector<platform::engine::Ref<货车>> 当前货车队列;
  const std::vector<platform::engine::Ref<货车>>* 货车列表 = nullptr;
  std::vector<platform::engine::Ref<货车交付等待区>> 货车交付等待区列表;
  platform::engine::Ref<货车> 货车假;
};
