#pragma once
// The effect shown at each sale; it goes away after a second.

#include "platform/engine/component.hpp"

class 结算特效 : public platform::engine::Component {
 public:
  void on_first_frame() override;
};
