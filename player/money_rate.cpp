#include "player/money_rate.hpp"

#include <algorithm>

void MoneyRate::add(double time, double total) {
  latest_ = {time, total};
  if (count_ == 0 || time >= at(count_ - 1).first + 1) {
    if (count_ == kSlots) {
      first_ = (first_ + 1) % kSlots;
      --count_;
    }
    samples_[(first_ + count_) % kSlots] = latest_;
    ++count_;
  }
  // The oldest sample kept is the last one at or before the window's start.
  while (count_ > 1 && at(1).first <= time - window_seconds) {
    first_ = (first_ + 1) % kSlots;
    --count_;
  }
}

double MoneyRate::per_minute() const {
  if (count_ == 0) return 0;
  const auto& [t0, m0] = at(0);
  const auto& [t1, m1] = latest_;
  if (t1 <= t0) return 0;
  return (m1 - m0) / std::max(t1 - t0, shortest_span_seconds) * 60.0;
}
