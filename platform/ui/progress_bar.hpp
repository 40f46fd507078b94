#pragma once
// A progress bar. The value is kept as given, above the maximum too; only the drawn bar
// stops at full.

#include <algorithm>

#include "platform/ui/component.hpp"

namespace platform::ui {

class ProgressBar : public Component {
 public:
  static constexpr Kind kind_of = Kind::progress_bar;

  ProgressBar() : Component(Kind::progress_bar) {}

  double value() const { return value_; }
  void set_value(double value) { value_ = value; }
  double max() const { return max_; }
  void set_max(double max) { max_ = max; }

  // The filled part of the bar, 0 to 1. A maximum of 0 or less draws full for any value
  // above 0 and empty otherwise.
  double fraction() const {
    if (max_ <= 0) return value_ > 0 ? 1.0 : 0.0;
    return std::clamp(value_ / max_, 0.0, 1.0);
  }

 private:
  double value_ = 0;
  double max_ = 100;
};

}  // namespace platform::ui
