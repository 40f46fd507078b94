#pragma once
// Brings the front-desk visitors in, in waves.

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 前台流动人员控制 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<前台流动人员控制>& d);

  platform::engine::ObjectRef 出生点1;
  std::vector<platform::engine::ObjectRef> 客人列表;
};
