#include "player/money_rate.hpp"

#include <algorithm>
#include <cmath>

MoneyRate::MoneyRate(double window_seconds, double shortest_span_seconds)
    : window_(window_seconds),
      shortest_span_(shortest_span_seconds),
      // a sample a second over the window, and spare
      samples_(static_cast<std::size_t>(std::ceil(window_seconds)) + 4) {}

void MoneyRate::add(double time, double total) {
  const std::size_t slots = samples_.size();
  latest_ = {time, total};
  if (count_ == 0 || time >= at(count_ - 1).first + 1) {
    if (count_ == slots) {
      first_ = (first_ + 1) % slots;
      --count_;
    }
    samples_[(first_ + count_) % slots] = latest_;
    ++count_;
  }
  // The oldest sample kept is the last one at or before the window's start.
  while (count_ > 1 && at(1).first <= time - window_) {
    first_ = (first_ + 1) % slots;
    --count_;
  }
}

double MoneyRate::per_minute() const {
  if (count_ == 0) return 0;
  const auto& [t0, m0] = at(0);
  const auto& [t1, m1] = latest_;
  if (t1 <= t0) return 0;
  return (m1 - m0) / std::max(t1 - t0, shortest_span_) * 60.0;
}
