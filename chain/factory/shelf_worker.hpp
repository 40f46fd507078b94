#pragma once
// The shelf worker: carries boxes from the drying unloading point to the shelf. A fake worker
// (是假人) walks the same cycle between its three fake spots and changes no count.

#include <cstdint>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 上架工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<上架工>& d);

  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  platform::engine::ObjectRef 货架假;
  platform::engine::ObjectRef 取货点假;
  platform::engine::ObjectRef 等候点假;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 5;
  bool 完成端货 = false;
  bool 是假人 = false;
};
