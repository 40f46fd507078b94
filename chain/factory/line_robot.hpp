#pragma once
// A line robot: takes its line-end pile whole and carries it to the line's warehouse pile.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "chain/factory/chocolate_pile.hpp"
#include "chain/factory/warehouse_pile.hpp"
#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 生产线机器人 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<生产线机器人>& d);

  static constexpr float kStopDistance = 30.0f;

  enum class State : std::int32_t {
    空闲 = 0,  // at the waiting point, or on the way there once the pile has goods
    装货中 = 1,
    送货中 = 2,
  };

  void on_first_frame() override;
  void on_frame() override;

  // One step to the waiting point, or to the unload point; true on arrival.
  bool 去搬货();
  bool 去送货();
  // At the waiting point: the pile is taken one second later (开始装货).
  void 装货();
  void 开始装货();
  // At the unload point: the load goes onto the warehouse pile.
  void 卸货();
  // One step toward `target`; true on arrival, where the robot is put exactly on it. The look-at
  // point is not used.
  bool 移动(const platform::engine::ObjectRef& 抵达后注视点);
  // Idle and empty at the waiting point.
  void Init();

  platform::engine::Ref<巧克力堆放点> 负责的巧克力堆放点;
  platform::engine::ObjectRef 机器人等候点;
  platform::engine::ObjectRef 机器人卸货点;
  platform::engine::Ref<仓库巧克力堆放点> 卸货巧克力堆放点;
  float 移动速度 = 0;
  std::vector<platform::engine::ObjectRef> list;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  platform::engine::ObjectRef target;
  float 货物数量 = 0;
  State state = State::空闲;
  std::int32_t index = 0;
  glm::vec3 movedir{0.0f};
};
