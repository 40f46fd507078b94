#pragma once
// The patroller who walks between the office and the production line.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 办公室生产线巡逻员 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<办公室生产线巡逻员>& d);

  platform::engine::ObjectRef 办公室目标;
  platform::engine::ObjectRef 生产线目标;
  float 移动速度 = 25;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
};
