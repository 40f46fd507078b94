#include "platform/engine/scheduler.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace platform::engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void Scheduler::push(double due, std::uint32_t timer) {
  heap_.push_back({due, next_sequence_++, timer});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::release(std::uint32_t timer) {
  timers_[timer].component = nullptr;
  free_timers_.push_back(timer);
}

void Scheduler::schedule(Component& component, OpId op, double delay, double period) {
  const OpBinding* binding = component.type().find_op(op);
  if (!binding) return;
  if (binding->kind != ArgKind::none) {
    engine_.report_wrong_argument(component.type(), op, ArgKind::none);
    return;
  }
  std::uint32_t timer;
  if (free_timers_.empty()) {
    timer = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  } else {
    timer = free_timers_.back();
    free_timers_.pop_back();
  }
  timers_[timer] = {ObjectRef(&component.object()), &component, binding, period, false};
  push(engine_.time() + delay, timer);
}

void Scheduler::cancel(const Component& component) {
  for (Timer& t : timers_)
    if (t.component == &component) t.cancelled = true;
}

void Scheduler::cancel(const Component& component, OpId op) {
  for (Timer& t : timers_)
    if (t.component == &component && t.op->id == op) t.cancelled = true;
}

std::size_t Scheduler::pending() const {
  return static_cast<std::size_t>(std::count_if(
      timers_.begin(), timers_.end(), [](const Timer& t) { return t.component && !t.cancelled; }));
}

void Scheduler::run_due(double now) {
  // Calls made from here on (repeats included) wait for the next frame: they are set aside.
  const std::uint64_t made_before = next_sequence_;
  static const Arg none;
  while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    const Key key = heap_.back();
    heap_.pop_back();
    if (key.sequence >= made_before) {
      waiting_.push_back(key);
      continue;
    }
    // Read through the index each time: a call may cancel others or make new ones.
    if (timers_[key.timer].cancelled || !timers_[key.timer].object) {
      release(key.timer);
      continue;
    }
    const Timer& timer = timers_[key.timer];
    timer.op->call(*timer.component, none);
    const Timer& after = timers_[key.timer];
    if (after.period > 0 && !after.cancelled && after.object)
      push(key.due + after.period, key.timer);
    else
      release(key.timer);
  }
  for (const Key& key : waiting_) {
    heap_.push_back(key);
    std::push_heap(heap_.begin(), heap_.end(), Later{});
  }
  waiting_.clear();
}

}  // namespace platform::engine
