#pragma once
// Money a minute over a window of game time, from a running total (the sales so far). A sample
// a second is kept, in place: the room is taken once, so adding one every frame allocates
// nothing.

#include <cstddef>
#include <utility>
#include <vector>

class MoneyRate {
 public:
  // The last minute, and no pace stretched to a minute from less than 20 s (one early sale is
  // no pace).
  MoneyRate() : MoneyRate(60, 20) {}
  MoneyRate(double window_seconds, double shortest_span_seconds);

  void add(double time, double total);
  // 0 until two samples a moment apart are in.
  double per_minute() const;

  double window_seconds() const { return window_; }
  double shortest_span_seconds() const { return shortest_span_; }

 private:
  const std::pair<double, double>& at(std::size_t i) const {
    return samples_[(first_ + i) % samples_.size()];
  }

  double window_;
  double shortest_span_;
  std::vector<std::pair<double, double>> samples_;  // (game time, total), oldest first
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::pair<double, double> latest_{};
};
