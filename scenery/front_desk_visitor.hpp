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

  enum class State : std::int32_t {
    空闲 = 0,
    走向前台 = 1,
    在前台 = 2,
    走向门口 = 3,
    离开了 = 4,  // switched off at the door until the next wave
  };

  void on_first_frame() override;
  void on_frame() override;

  // Back at the door and on the way to the desk (the wave's message).
  void 去前台();
  // Turns back towards the door (5 s after reaching the desk).
  void 离开();
  void 移动(std::string_view 动画名, int 停止距离, State 到目标后的状态);
  void 播放动画(std::string_view name, float time);

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  State state = State::空闲;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  float 移动速度 = 25;
  platform::engine::ObjectRef 前台;
  platform::engine::ObjectRef 门口;
};
