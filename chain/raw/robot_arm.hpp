#pragma once
// The robot arm: with the second battery pack it takes the boxes from the shelf in place of
// the drying carrier and starts the conveyor runs.

#include <cstdint>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"

class 机械臂 : public platform::engine::Component {
 public:
  std::int32_t state = 0;
  chain::AnimationCue curAnimator;
};
