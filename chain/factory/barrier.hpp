#pragma once
// The barrier of the delivery point: opens and closes when a truck is let through.

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/scene_object.hpp"

class 起落杆 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<起落杆>& d) { d.op<&起落杆::放行>("放行"); }

  void on_first_frame() override { curAnimator = object().get<platform::engine::Animator>(); }
  // Up and down again (the animator's state "起落杆").
  void 放行() {
    if (auto* animator = curAnimator.get()) animator->cross_fade("起落杆", 0);
  }

  platform::engine::Ref<platform::engine::Animator> curAnimator;
};
