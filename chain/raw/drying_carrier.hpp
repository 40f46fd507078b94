#pragma once
// The drying carrier: takes boxes from the shelf to the production side, where each box starts
// one conveyor run on every open line. Works until the second battery pack is bought.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 晾晒搬运工人 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒搬运工人>& d);

  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 0;
  platform::engine::ObjectRef 搬货点;
  platform::engine::ObjectRef 送货点;
};
