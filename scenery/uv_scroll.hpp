#pragma once
// Scrolls the texture of its object's surface at a constant speed (belts, water).

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class UVScroll : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<UVScroll>& d);

  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;

  // Pattern repeats per second along the surface's u and v.
  float SpeedX = 0;
  float SpeedY = 0;
  // 1 forward, -1 backward.
  float Direction = 1;
  // The object's own shape's material; none when the object has no shape.
  platform::engine::Material* material = nullptr;
  // The offsets so far, kept within one repeat of the pattern (which repeats at every whole
  // offset): an offset that grew without bound would lose the precision of a frame's step
  // after some hours and the surface would stutter, then stop.
  float deltX = 0;
  float deltY = 0;
};
