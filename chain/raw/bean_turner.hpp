#pragma once
// The bean turner: patrols the drying yard and turns the beans; it moves no goods.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 晾晒场翻豆工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒场翻豆工>& d);

  std::vector<platform::engine::ObjectRef> 翻豆工巡逻路径;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  platform::engine::ObjectRef target;
  std::int32_t state = 0;
  glm::vec3 movedir{0.0f};
  std::int32_t index = 0;
  float 移动速度 = 25;
};
