#include "platform/engine/scheduler.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace platform::engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void Scheduler::push(Timer timer) {
  timer.sequence = next_sequence_++;
  heap_.push_back(timer);
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::schedule(Component& component, OpId op, double delay, double period) {
  const OpBinding* binding = component.type().find_op(op);
  if (!binding) return;
  if (binding->kind != ArgKind::none) {
    engine_.report_wrong_argument(component.type(), op, ArgKind::none);
    return;
  }
  push({engine_.time() + delay, 0, ObjectRef(&component.object()), &component, binding, period,
        false});
}

void Scheduler::cancel(const Component& component) {
  for (Timer& t : heap_)
    if (t.component == &component) t.cancelled = true;
  for (std::size_t i = firing_index_; i < firing_.size(); ++i)
    if (firing_[i].component == &component) firing_[i].cancelled = true;
}

void Scheduler::cancel(const Component& component, OpId op) {
  for (Timer& t : heap_)
    if (t.component == &component && t.op->id == op) t.cancelled = true;
  for (std::size_t i = firing_index_; i < firing_.size(); ++i)
    if (firing_[i].component == &component && firing_[i].op->id == op) firing_[i].cancelled = true;
}

std::size_t Scheduler::pending() const {
  return static_cast<std::size_t>(
      std::count_if(heap_.begin(), heap_.end(), [](const Timer& t) { return !t.cancelled; }));
}

void Scheduler::run_due(double now) {
  firing_.clear();
  while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    firing_.push_back(heap_.back());
    heap_.pop_back();
  }
  static const Arg none;
  for (firing_index_ = 0; firing_index_ < firing_.size(); ++firing_index_) {
    // Cancellation while firing marks the entry in firing_, so read it through the index.
    if (firing_[firing_index_].cancelled || !firing_[firing_index_].object) continue;
    Timer timer = firing_[firing_index_];
    timer.op->call(*timer.component, none);
    if (timer.period > 0 && !firing_[firing_index_].cancelled && timer.object) {
      timer.due += timer.period;
      push(timer);
    }
  }
  firing_.clear();
  firing_index_ = 0;
}

}  // namespace platform::engine
