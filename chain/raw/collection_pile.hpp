#pragma once
// The collection pile: a count of harvested units waiting for the forklifts.

#include <cstdint>

#include "platform/engine/component.hpp"

class 堆放采集点 : public platform::engine::Component {
 public:
  std::int32_t 累积次数 = 4;
};
