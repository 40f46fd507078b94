#pragma once
// The pile loader: puts units from the pile on the forklift at the front loading place; the
// moment of each load is an event of its carrying animation.

#include <cstdint>

#include "chain/raw/walking.hpp"
#include "platform/engine/component.hpp"

class 堆放点上货工 : public platform::engine::Component {
 public:
  chain::AnimationCue curAnimator;
  std::int32_t state = 0;
};
