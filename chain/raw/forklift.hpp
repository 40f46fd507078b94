#pragma once
// A forklift: queues at the pile, takes two loads, drives the delivery route to the drying
// yard, unloads there and patrols back.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "player/game_global.hpp"

class 叉车 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<叉车>& d);

  // Every forklift, in the order they were created; the unloading point walks it.
  static inline std::vector<platform::engine::Ref<叉车>> 叉车列表_1;
  // Made empty; nothing fills or reads it.
  static inline std::vector<platform::engine::Ref<叉车>> 叉车列表_2;

  std::int32_t 序号 = 0;
  GameGlobal::叉车状态 state = GameGlobal::叉车状态::空闲;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  platform::engine::ObjectRef 空状态;
  platform::engine::ObjectRef 满状态;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  std::int32_t 当前上货队列索引 = -1;
  std::int32_t 当前卸货点索引 = -1;
  std::int32_t 装货次数 = 0;
  std::int32_t 当前巡逻点索引 = -1;
  std::int32_t 叉车送货路上索引 = -1;
  glm::vec3 startPosition{0.0f};
};
