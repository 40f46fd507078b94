#pragma once
// The drying worker: carries each unloaded unit from the forklifts' unloading point to the
// drying unloading point and spreads it out.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 晾晒工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒工>& d);

  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 0;
  bool 完成端货 = false;
};
