#pragma once
// A tree harvester: finds a harvestable tree of its plots (序号 1-8: plots 1 and 2, 9 and up:
// plots 3 and 4), harvests it and carries the cocoa to the collection pile.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 采树工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<采树工>& d);

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
  std::int32_t 序号 = 0;
  std::int32_t state = 0;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  glm::vec3 startPosition{0.0f};
  std::int32_t 当前交货点索引 = -1;
};
