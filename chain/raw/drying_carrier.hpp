#pragma once
// The drying carrier: takes boxes from the shelf to the production side, where each box starts
// one conveyor run on every open line. Works until the second battery pack is bought.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 晾晒搬运工人 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<晾晒搬运工人>& d);

  enum class State : std::int32_t {
    去搬货点 = 0,
    等货 = 1,  // at the pick-up point until the shelf has a box
    开始取货 = 2,
    取货中 = 3,  // until "取货"'s event
    去送货点 = 4,
    开始卸货 = 5,
    卸货中 = 6,  // until "卸可可豆"'s event
  };

  void on_first_frame() override { controller = object().get<platform::engine::CharacterMover>(); }
  void on_frame() override;

  // The world reset: idle at the pick-up point.
  void Init();
  void 去搬货() { 移动("无货物走", 60, State::等货); }
  void 去送货() { 移动("晾晒走", 60, State::开始卸货); }
  void 去等待() { 移动("无货物走", 60, State::去搬货点); }
  // At the shelf: takes a box as soon as there is one.
  void 等待();
  // Events of "取货" (the box is taken) and "卸可可豆" (the box is put down).
  void 取货完毕();
  void 卸货创建履带();
  void 创建履带1();
  void 创建履带2();
  void 创建履带3();
  void 移动(std::string_view 触发字段, int 停止距离, State 到目标后的状态);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  chain::AnimationCue curAnimator;
  State state = State::去搬货点;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 0;
  platform::engine::ObjectRef 搬货点;
  platform::engine::ObjectRef 送货点;
};
