#pragma once
// A front-desk visitor: walks from the door to the desk, waits and leaves.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 前台流动人员 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<前台流动人员>& d);

  void on_first_frame() override;
  void on_frame() override;

  // Back at the door and on the way to the desk (the wave's message).
  void 去前台();
  // Turns back towards the door (5 s after reaching the desk).
  void 离开();
  void 移动(std::string_view 动画名, int 停止距离, std::int32_t 到目标后的状态);
  void 播放动画(std::string_view name, float time);

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  // 0 idle, 1 walking to the desk, 2 at the desk, 3 walking to the door, 4 gone.
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  float 移动速度 = 25;
  platform::engine::ObjectRef 前台;
  platform::engine::ObjectRef 门口;
};
