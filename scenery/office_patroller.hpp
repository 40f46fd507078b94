/*
 * Declares the patroller's two destinations, its timings and the state that links them. The state
 * starts at 去生产线, so the first trip needs no outside call.
 */
#pragma once
// The patroller who walks between the office and the production line: stretches 8 s at the
// line, talks 5 s in the office.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 办公室生产线巡逻员 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<办公室生产线巡逻员>& d);

  static constexpr double kLineStop = 8;
  static constexpr double kOfficeStop = 5;

  enum class State : std::int32_t {
    去生产线 = 0,
    在生产线 = 1,
    去办公室 = 2,
    在办公室 = 3,
  };

  void on_first_frame() override;
  void on_frame() override;

  void 回办公室();
  void 回生产线();
  // Called on every walking frame; the last two arguments matter only on the frame of arrival.
  void 移动(std::string_view 动画名, int 停止距离, State 到目标后的状态,
            std::string_view 到目标后的动画名);
  void 播放动画(std::string_view name, float time);

  platform::engine::ObjectRef 办公室目标;
  platform::engine::ObjectRef 生产线目标;
  float 移动速度 = 25;
  State state = State::去生产线;
  // Set again from one of the two destinations before each step, so a value written from outside
  // does not last.
  platform::engine::ObjectRef target;
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  // Handed to chain::walk_step by scenery::walk_to_target, together with the speed and the
  // controller.
  glm::vec3 movedir{0.0f};
};
