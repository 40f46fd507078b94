#pragma once
// The walking figure of the office clerk: walks to the cabinet, searches it and walks back.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "scenery/office_clerk.hpp"

class 文员移动 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<文员移动>& d);

  static constexpr double kSearchSeconds = 5;

  enum class State : std::int32_t {
    走向书架 = 0,
    翻柜中 = 1,
    走回办公桌 = 2,
    回到办公桌 = 3,
  };

  void on_first_frame() override;
  void on_frame() override;

  void 去翻柜子();
  // The search is over: back to the desk.
  void 翻柜结束();
  void 移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
            std::string_view 到目标后的动画名);
  void 播放动画(std::string_view name, float time);

  State state = State::走向书架;
  platform::engine::Ref<办公室文员> 办公室文员根节点;
  platform::engine::ObjectRef 书架;
  platform::engine::ObjectRef 办公桌;
  platform::engine::ObjectRef target;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
  float 移动速度 = 10;
};
