#pragma once
// A plus sign of the milk farm offering a cow group: a scene marker.

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 奶场加号 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<奶场加号>& d);

  platform::engine::ObjectRef 锁头;
};
