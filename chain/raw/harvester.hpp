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

  enum class State : std::int32_t {
    空闲 = 0,  // looking for a tree every second
    去采树 = 1,
    到了树下 = 2,
    采集完毕 = 3,  // waiting for the once-a-second dispatch to the pile
    去交货 = 4,
    到了堆放点 = 5,
    交货中 = 6,
    // Idle, walking to its rest spot; it still looks for a tree every second on the way.
    去休息点 = 7,
    // The harvest under way: the number is the one at the tree plus 1000.
    采集中 = 1002,
  };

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
  void 移动(std::string_view 动画名, int 停止距离, State 到目标后的状态);
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  platform::engine::Ref<platform::engine::CharacterMover> controller;
  chain::AnimationCue curAnimator;
  glm::vec3 movedir{0.0f};
  std::int32_t 序号 = 0;
  State state = State::空闲;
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
