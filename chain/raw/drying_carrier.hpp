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

  void on_first_frame() override { controller = object().get<platform::engine::CharacterMover>(); }
  void on_frame() override;

  // The world reset: idle at the pick-up point.
  void Init();
  void 去搬货() { 移动("无货物走", 60, 1); }
  void 去送货() { 移动("晾晒走", 60, 5); }
  void 去等待() { 移动("无货物走", 60, 0); }
  // At the shelf: takes a box as soon as there is one.
  void 等待();
  // Events of "取货" (the box is taken) and "卸可可豆" (the box is put down).
  void 取货完毕();
  void 卸货创建履带();
  void 创建履带1();
  void 创建履带2();
  void 创建履带3();
  void 移动(std::string_view 触发字段, int 停止距离, int 到目标后的状态);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
  platform::engine::ObjectRef target;
  glm::vec3 movedir{0.0f};
  platform::engine::Ref<platform::engine::CharacterMover> controller;
  float 移动速度 = 0;
  platform::engine::ObjectRef 搬货点;
  platform::engine::ObjectRef 送货点;
};
