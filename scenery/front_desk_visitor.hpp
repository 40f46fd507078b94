#pragma once
// A front-desk visitor: walks from the door to the desk, waits and leaves.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 前台流动人员 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<前台流动人员>& d);

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  float 移动速度 = 25;
  platform::engine::ObjectRef 前台;
  platform::engine::ObjectRef 门口;
};
