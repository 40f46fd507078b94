#pragma once
// The walking step as the office and front-desk figures take it: the walking animation is
// requested on every tick that they walk.

#include <string_view>

#include "chain/raw/walking.hpp"

namespace scenery {

// One step of `figure` towards its target; true on the tick it arrives, when the caller writes
// its arrival state. A figure has `target`, `移动速度`, `movedir`, `controller` and `播放动画`.
template <class Figure>
bool walk_to_target(Figure& figure, std::string_view 动画名, int 停止距离) {
  switch (chain::walk_step(figure.object(), figure.target.get(), 停止距离, figure.移动速度,
                           figure.movedir, figure.controller.get(), figure.frame_time())) {
    case chain::StepResult::no_target:
      return false;
    case chain::StepResult::walking:
      figure.播放动画(动画名, 0);
      return false;
    case chain::StepResult::arrived:
      return true;
  }
  return false;
}

}  // namespace scenery
