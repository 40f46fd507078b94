#pragma once
// The pile loader: puts units from the pile on the forklift at the front loading place; the
// moment of each load is an event of its carrying animation "搬运".

#include <cstdint>
#include <string_view>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 叉车上货等待区;

class 堆放点上货工 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<堆放点上货工>& d);

  enum class State : std::int32_t {
    空闲 = 0,
    // Carrying, from a forklift found waiting at the front place until 1 s after a load counted.
    搬运中 = 1,
  };

  void on_first_frame() override { invoke_repeating("找空闲叉车交货", 0, 1); }

  // The world reset: idle.
  void Init();
  void 找空闲叉车交货();
  // The event of "搬运": one unit from the pile onto the forklift at the front place.
  void 装货完毕();
  void 等待继续() { state = State::空闲; }
  void 播放动画(std::string_view name, float time) { curAnimator.play(object(), name, time); }

  chain::AnimationCue curAnimator;
  State state = State::空闲;
};
