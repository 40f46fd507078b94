#pragma once
// The rising money text shown at each sale: long and slow enough to be read, then gone.

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/declaration.hpp"

class 加钱特效 : public platform::engine::Component {
 public:
  static void declare(platform::engine::Declaration<加钱特效>& d) {
    d.op<&加钱特效::SetValue>("SetValue");
  }

  static constexpr float kRise = 60;       // units a second, along its own up axis
  static constexpr double kSeconds = 1.8;  // how long it shows

  void on_first_frame() override;
  void on_frame() override;
  // The text of the first label of the effect (its own object first, then its children).
  void SetValue(const std::string& 金币);
};
