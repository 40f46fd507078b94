#pragma once
// A forklift loading place at the collection pile; place 0 is where the loader loads.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 叉车;

class 叉车上货等待区 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<叉车上货等待区>& d);

  // The loader put a unit on the forklift here; the forklift is told a second later.
  void 装货完毕();
  void 通知叉车();

  // Given to a forklift, which drives here.
  void 交给(叉车& forklift);
  // Free again: no forklift given, none standing here.
  void 空出();
  // The world reset: free, no load counted and none on its way.
  void 清空();

  bool 有人预定 = false;
  bool 有人已到 = false;
  platform::engine::Ref<叉车> 当前叉车;
  std::int32_t 装货次数 = 0;
};
