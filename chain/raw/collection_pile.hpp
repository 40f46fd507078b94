#pragma once
// The collection pile: a count of harvested units waiting for the forklifts.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 堆放采集点 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<堆放采集点>& d);

  // The world reset: the pile a new game starts with.
  void Init() { 累积次数 = 4; }
  // A harvester handed a unit over.
  void 交货完毕() { ++累积次数; }

  std::int32_t 累积次数 = 4;
};
