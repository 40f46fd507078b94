#pragma once
// A truck: drives its circuit from the depot through the loading queue to the loading point,
// on through the delivery queue to the delivery point, where its load is sold, and back. A
// fake truck (是假车) is sent through the delivery point once by the tutorial.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "player/game_global.hpp"

class 货车 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<货车>& d);

  // Every truck that is not fake, in the order they were first activated; never shrinks.
  static inline std::vector<platform::engine::Ref<货车>> 货车列表;

  GameGlobal::货车状态 State() const { return state; }
  void State(GameGlobal::货车状态 value) { state = value; }

  std::int32_t 序号 = 0;
  GameGlobal::货车状态 state = GameGlobal::货车状态::空闲;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  glm::vec3 startPosition{0.0f};
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  std::int32_t 当前上货点索引 = -1;
  std::int32_t 当前交付点索引 = -1;
  std::int32_t 路径索引 = 0;
  bool 是假车 = false;
  std::vector<platform::engine::ObjectRef> 目标路径;
  float 当前货物量 = 0;
  std::int32_t 当前巡逻点索引 = -1;
};
