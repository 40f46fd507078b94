#pragma once
// The milk farm: shows the cow groups bought and their unlock signs.

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 奶场 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<奶场>& d);

  // Called by every world refresh, once the farm itself is shown or hidden.
  void Init() { ShowCows(); }
  // The signs and cows of the cow level bought (奶厂解锁牛等级).
  void ShowCows();
  // Shows cow group 1 or 2 at once, without its sign.
  void ShowCows(std::int32_t index);
  void 动画() {}

  platform::engine::ObjectRef _unlockOne;
  platform::engine::ObjectRef _unlockTwo;
  platform::engine::ObjectRef _奶厂管道;
  std::vector<platform::engine::ObjectRef> cowsOne;
  std::vector<platform::engine::ObjectRef> cowsTwo;

 private:
  // The pipe comes with the second group and is never taken away.
  void show_pipe_for_level();
};
