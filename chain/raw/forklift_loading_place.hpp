#pragma once
// A forklift loading place at the collection pile; place 0 is where the loader loads.

#include <cstdint>

#include "chain/raw/forklift.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 叉车上货等待区 : public platform::engine::Component {
 public:
  bool 有人预定 = false;
  bool 有人已到 = false;
  platform::engine::Ref<叉车> 当前叉车;
  std::int32_t 装货次数 = 0;
};
