#pragma once
// The barrier of the delivery point: opens and closes when a truck is let through.

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

class 起落杆 : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Animator> curAnimator;
};
