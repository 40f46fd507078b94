#pragma once
// Scrolls the texture of its object's surface at a constant speed.

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class UVScroll : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<UVScroll>& d);

  float SpeedX = 0;
  float SpeedY = 0;
  float Direction = 1;
  platform::engine::Material* material = nullptr;
  float deltX = 0;
  float deltY = 0;
};
