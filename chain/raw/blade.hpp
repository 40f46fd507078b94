#pragma once
// A spinning blade of the drying yard's blowers; decoration only. It turns 10 degrees a frame,
// whatever the frame time.

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

class 刀片 : public platform::engine::Component {
 public:
  void on_frame() override { object().rotate_y(10); }
};
