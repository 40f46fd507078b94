#pragma once
// The chocolate pile at a line end: grows by each conveyor run, shown by stack markers, taken
// whole by the line robot.

#include <cstdint>
#include <vector>

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 巧克力堆放点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<巧克力堆放点>& d);

  void on_first_frame() override { Init(); }

  // A conveyor run arrived: the worker carries the whole part of it onto the pile, which
  // counts it one second later (搬运完成).
  void 堆货物(float 货物数);
  void 搬运完成();
  // The line robot took everything.
  void 运走货物();
  // Hides the markers; the amount and the index stay.
  void Init();

  platform::engine::Ref<platform::engine::Animator> 管理的工人;
  std::vector<platform::engine::ObjectRef> list;
  float 当前货物数量 = 0;
  std::int32_t 堆放点标识 = 0;
  std::int32_t index = -1;
  std::int32_t 要搬的货物 = 0;
};
