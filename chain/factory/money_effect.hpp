#pragma once
// The rising money text shown at each sale; it goes away after 0.8 seconds.

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 加钱特效 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<加钱特效>& d) {
    d.op<&加钱特效::SetValue>("SetValue");
  }

  static constexpr float kRise = 150;  // units a second, along its own up axis

  void on_first_frame() override;
  void on_frame() override;
  // The text of the first label of the effect (its own object first, then its children).
  void SetValue(const std::string& 金币);
};
