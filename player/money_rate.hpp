#pragma once
// Money a minute over the last minute of game time, from a running total (the sales so far).
// A sample a second is kept, in place: adding one every frame allocates nothing.

#include <array>
#include <cstddef>
#include <utility>

class MoneyRate {
 public:
  static constexpr double window_seconds = 60;
  // Shorter runs are not stretched to a minute from less than this: one early sale is no pace.
  static constexpr double shortest_span_seconds = 20;

  void add(double time, double total);
  // 0 until two samples a moment apart are in.
  double per_minute() const;

 private:
  static constexpr std::size_t kSlots = 64;  // a sample a second over the window, and spare

  const std::pair<double, double>& at(std::size_t i) const {
    return samples_[(first_ + i) % kSlots];
  }

  std::array<std::pair<double, double>, kSlots> samples_{};  // (game time, total), oldest first
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::pair<double, double> latest_{};
};
