#pragma once
// An area hot spot: a short tap on it opens the area's technology panel; a drag does not.

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 功能区域 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<功能区域>& d);

  float time = 0;
  bool countStart = false;
  std::string 区域类型;
};
