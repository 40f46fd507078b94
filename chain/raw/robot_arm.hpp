#pragma once
// The robot arm: with the second battery pack it takes the boxes from the shelf in place of
// the drying carrier and starts the conveyor runs. One animation, "启动", is a whole transfer.

#include <cstdint>
#include <string_view>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 机械臂 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<机械臂>& d);

  enum class State : std::int32_t {
    空闲 = 0,
    工作中 = 1,  // a box taken, until the transfer puts it down
  };

  void on_frame() override;

  // The world reset: idle.
  void Init() { state = State::空闲; }
  // Events of "启动": the box is put down (with or without starting the conveyor runs).
  void 卸货创建履带();
  void 卸货完毕() { state = State::空闲; }
  void 创建履带1();
  void 创建履带2();
  void 创建履带3();
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  State state = State::空闲;
  chain::AnimationCue curAnimator;
};
