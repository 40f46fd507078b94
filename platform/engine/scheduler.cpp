#include "platform/engine/scheduler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace platform::engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

// Room for what a busy factory keeps waiting, so that its frames need not grow the lists.
Scheduler::Scheduler(Engine& engine) : engine_(engine) {
  timers_.reserve(512);
  far_.reserve(256);
  incoming_.reserve(256);
}

std::uint64_t Scheduler::slot_of(double due) {
  return static_cast<std::uint64_t>(std::max(0.0, due) * kSlotsPerSecond);
}

void Scheduler::release(std::uint32_t timer) {
  timers_[timer].component = nullptr;
  timers_[timer].next = free_;
  free_ = timer;
}

// Kept in (due, order) order. A new call is nearly always the latest of its slot; the repeats of
// a frame come back in their order, so the search goes on from where the last one went in.
void Scheduler::insert(Slot& slot, std::uint32_t timer) {
  Timer& t = timers_[timer];
  const auto after = [&](std::uint32_t other) {
    const Timer& o = timers_[other];
    return o.due < t.due || (o.due == t.due && o.sequence < t.sequence);
  };
  ++on_wheel_;
  if (slot.tail == kNone || after(slot.tail)) {
    t.next = kNone;
    (slot.tail == kNone ? slot.head : timers_[slot.tail].next) = timer;
    slot.tail = timer;
    slot.hint = timer;
    return;
  }
  std::uint32_t* link = slot.hint != kNone && after(slot.hint) ? &timers_[slot.hint].next : &slot.head;
  while (after(*link)) link = &timers_[*link].next;
  t.next = *link;
  *link = timer;
  slot.hint = timer;
}

void Scheduler::place(std::uint32_t timer) {
  const Timer& t = timers_[timer];
  const std::uint64_t slot = std::max(slot_of(t.due), cursor_);
  if (slot >= cursor_ + kSlots) {
    far_.push_back({t.due, t.sequence, timer});
    std::push_heap(far_.begin(), far_.end(), Later{});
    return;
  }
  insert(slots_[slot % kSlots], timer);
}

void Scheduler::schedule(Component& component, OpId op, double delay, double period) {
  const OpBinding* binding = component.type().find_op(op);
  if (!binding) return;
  if (binding->kind != ArgKind::none) {
    engine_.report_wrong_argument(component.type(), op, ArgKind::none);
    return;
  }
  if (std::isnan(delay)) return;
  std::uint32_t timer = free_;
  if (timer == kNone) {
    timer = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  } else {
    free_ = timers_[timer].next;
  }
  timers_[timer] = {engine_.time() + delay, next_sequence_++, kNone, ObjectRef(&component.object()),
                    &component, binding, period, false};
  if (running_)
    incoming_.push_back(timer);
  else
    place(timer);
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

// The due calls leave the slot first, so that calls made meanwhile never meet the walk.
void Scheduler::fire_slot(std::uint64_t slot_index, double limit) {
  Slot& slot = slots_[slot_index % kSlots];
  std::uint32_t due = slot.head;
  std::uint32_t last_due = kNone;
  for (std::uint32_t t = slot.head; t != kNone && timers_[t].due <= limit; t = timers_[t].next) {
    last_due = t;
    --on_wheel_;
  }
  if (last_due == kNone) return;
  slot.head = timers_[last_due].next;
  if (slot.head == kNone) slot.tail = kNone;
  slot.hint = kNone;  // it may have left with the due calls
  timers_[last_due].next = kNone;
  static const Arg none;
  while (due != kNone) {
    const std::uint32_t timer = due;
    due = timers_[timer].next;
    // Read through the index each time: a call may cancel others or make new ones.
    if (timers_[timer].cancelled || !timers_[timer].object) {
      release(timer);
      continue;
    }
    timers_[timer].op->call(*timers_[timer].component, none);
    Timer& after = timers_[timer];
    if (after.period > 0 && !after.cancelled && after.object) {
      after.due += after.period;
      after.sequence = next_sequence_++;
      incoming_.push_back(timer);
    } else {
      release(timer);
    }
  }
}

void Scheduler::run_due(double now) {
  const double limit = now + kTimeEpsilon;
  const std::uint64_t last = slot_of(limit);
  if (on_wheel_ == 0 && (far_.empty() || far_.front().due > limit)) {
    cursor_ = std::max(cursor_, last);
    return;
  }
  running_ = true;
  for (std::uint64_t slot = cursor_; slot <= last; ++slot) {
    // Nothing on the wheel: straight to the slot of the next far call.
    if (on_wheel_ == 0 && !far_.empty()) slot = std::max(slot, std::min(last, slot_of(far_.front().due)));
    cursor_ = slot;
    while (!far_.empty() && slot_of(far_.front().due) < cursor_ + kSlots) {
      std::pop_heap(far_.begin(), far_.end(), Later{});
      const std::uint32_t timer = far_.back().timer;
      far_.pop_back();
      place(timer);
    }
    fire_slot(slot, limit);
    if (on_wheel_ == 0 && (far_.empty() || far_.front().due > limit)) break;
  }
  cursor_ = last;
  running_ = false;
  for (std::uint32_t timer : incoming_) place(timer);
  incoming_.clear();
}

}  // namespace platform::engine
