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

  static constexpr float kStopDistance = 1.0f;

  enum class State : std::int32_t {
    取货 = 0,  // to the fullest pile, or standing while the piles are empty
    送货 = 1,  // to the drop spot, and waiting there for a truck to take the load
  };

  void on_frame() override;

  // Chooses the fullest of the first three piles (the later one on a tie) and goes there; on
  // arrival takes what the pile then holds.
  void 去搬货();
  // Goes to the drop spot and offers the load to the loading point on every tick there.
  void 去送货();
  // A straight move of at most 移动速度 x frame time toward 目标装货点; true on arrival, where
  // the robot is put exactly on it.
  bool 移动();
  // A truck has taken the load: the loading point is free again.
  void 运走货物();
  void Init();

  platform::engine::Ref<货车装货点> _货车装货点;
  std::vector<platform::engine::Ref<仓库巧克力堆放点>> 仓库巧克力堆放点列表;
  std::vector<platform::engine::ObjectRef> 仓库机器人装货点列表;
  platform::engine::ObjectRef 仓库机器人卸货点;
  std::vector<platform::engine::ObjectRef> list;
  float 移动速度 = 0;
  State state = State::取货;
  platform::engine::Ref<仓库巧克力堆放点> 目标巧克力堆放点;
  std::int32_t index = 0;
  platform::engine::ObjectRef 目标装货点;
  float _货物数量 = 0;
};
