#pragma once
// A spinning blade of the drying yard's blowers; decoration only. It turns 10 degrees a frame,
// whatever the frame time.

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

class 刀片 : public platform::engine::Component {
 public:
  void on_created() override { set_idle(!engine().config().drawn); }
  void on_frame() override { object().set_local_rotation(object().local_rotation() * kTurn); }

 private:
  // A frame's turn about the blade's own vertical, worked out once.
  inline static const glm::quat kTurn = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
};
