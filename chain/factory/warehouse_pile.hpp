#pragma once
// A warehouse pile: receives one line's goods, capped by that line's capacity (仓库标识).

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 仓库巧克力堆放点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<仓库巧克力堆放点>& d);

  // The capacity of line 仓库标识 (1, 2 or 3); 0 for any other number.
  float 获取最大货物量() const;
  // A line robot unloads: the amount is added up to the cap (the rest is lost) and the markers
  // grow by those the robot showed (`index` is its last shown marker, -1 for none).
  void 堆放货物(std::int32_t index, float 货物数量);
  // The warehouse robot took the pile whole.
  void 货物取走();
  void Init();

  float _货物数量 = 0;
  std::vector<platform::engine::ObjectRef> list;
  std::int32_t index = -1;
  std::int32_t 仓库标识 = 0;
};
