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

  float _货物数量 = 0;
  std::vector<platform::engine::ObjectRef> list;
  std::int32_t index = -1;
  std::int32_t 仓库标识 = 0;
};
