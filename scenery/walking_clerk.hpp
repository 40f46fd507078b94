#pragma once
// The walking figure of the office clerk: walks to the cabinet, searches it and walks back.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "scenery/office_clerk.hpp"

class 文员移动 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<文员移动>& d);

  std::int32_t state = 0;
  platform::engine::Ref<办公室文员> 办公室文员根节点;
  platform::engine::ObjectRef 书架;
  platform::engine::ObjectRef 办公桌;
  platform::engine::ObjectRef target;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
  float 移动速度 = 10;
};
