#pragma once
// A tree harvester: finds a harvestable tree of its open plots (序号 up to 8: plots 1 and 2,
// 9 and up: plots 3 and 4), harvests it and carries the cocoa to the collection pile. With no
// tree to harvest it waits at its own rest spot, not in the crowd at the pile.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"

class 采树工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<采树工>& d);

  void on_first_frame() override;
  void on_frame() override;

  // The world reset: back at the start, idle.
  void Init();
  void 找可采集的树();
  void 去堆放采集点交货();
  void 开始采集();
  void 采集结束();
  void 开始交货();
  void 交货完毕();
  void 移动(std::string_view 动画名, int 停止距离, int 到目标后的状态);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
  std::int32_t 序号 = 0;
  std::int32_t state = 0;
  float 移动速度 = 5;
  platform::engine::ObjectRef target;
  // Where it waits while no tree is ready; set by the map, optional.
  platform::engine::ObjectRef 休息点;
  glm::vec3 startPosition{0.0f};
  std::int32_t 当前交货点索引 = -1;

 private:
  void go_to_rest();

  bool started_ = false;
};
