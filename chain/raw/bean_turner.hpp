#pragma once
// The bean turner: patrols the drying yard and turns the beans; it moves no goods.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 晾晒场翻豆工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒场翻豆工>& d);

  enum class State : std::int32_t {
    停下 = -1,  // for good; only 继续巡逻 sets it, and nothing in the game calls that
    站着 = 0,
    巡逻中 = 1,
  };

  void on_first_frame() override;
  void on_frame() override;

  // Every 10 s: off to the next point of the path when standing.
  void 巡逻();
  void 继续巡逻() { state = State::停下; }
  void 移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
            std::string_view 到目标后的动画名);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  std::vector<platform::engine::ObjectRef> 翻豆工巡逻路径;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  platform::engine::ObjectRef target;
  State state = State::站着;
  glm::vec3 movedir{0.0f};
  std::int32_t index = 0;
  float 移动速度 = 25;
};
