#pragma once
// The milk farm: shows the cow groups bought and their unlock signs.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 奶场 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<奶场>& d);

  platform::engine::ObjectRef _unlockOne;
  platform::engine::ObjectRef _unlockTwo;
  platform::engine::ObjectRef _奶厂管道;
  std::vector<platform::engine::ObjectRef> cowsOne;
  std::vector<platform::engine::ObjectRef> cowsTwo;
};
