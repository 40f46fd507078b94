#pragma once
// The building hammer shown while the milk farm is built; it removes itself.

#include "platform/engine/component.hpp"

class 建筑锤子特效 : public platform::engine::Component {
 public:
  static constexpr double kLifetime = 5;

  void on_first_frame() override;
};
