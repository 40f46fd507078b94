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
  due_.reserve(256);
}

std::uint64_t Scheduler::slot_of(double due) {
  // Through a signed conversion, which is one instruction where an unsigned one is several.
  return static_cast<std::uint64_t>(
      static_cast<std::int64_t>(std::max(0.0, due) * kSlotsPerSecond));
}

void Scheduler::release(std::uint32_t timer) {
  timers_[timer].component = nullptr;
  timers_[timer].next = free_;
  free_ = timer;
}

void Scheduler::release_group(std::uint32_t leader) {
  for (std::uint32_t f = timers_[leader].followers; f != kNone;) {
    const std::uint32_t next = timers_[f].next;
    release(f);
    f = next;
  }
  release(leader);
}

void Scheduler::place(std::uint32_t timer) {
  place(timer, slot_of(timers_[timer].due));
}

// A slot is kept in the order its calls came; they are put in (due, order) order when it fires.
void Scheduler::place(std::uint32_t timer, std::uint64_t due_slot) {
  Timer& t = timers_[timer];
  const std::uint64_t slot = std::max(due_slot, cursor_);
  if (slot >= cursor_ + kSlots) {
    far_.push_back({t.due, t.sequence, timer});
    std::push_heap(far_.begin(), far_.end(), Later{});
    return;
  }
  Slot& s = slots_[slot % kSlots];
  t.next = kNone;
  (s.tail == kNone ? s.head : timers_[s.tail].next) = timer;
  s.tail = timer;
  ++on_wheel_;
}

void Scheduler::schedule(Component& component, OpId op, double delay, double period) {
  const OpBinding* binding = component.type().find_op(op);
  if (!binding) return;
  if (binding->kind != ArgKind::none) {
    engine_.report_wrong_argument(component.type(), op, ArgKind::none);
    return;
  }
  if (std::isnan(delay)) return;
  const double due = engine_.time() + delay;
  std::uint32_t timer = free_;
  if (timer == kNone) {
    timer = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  } else {
    free_ = timers_[timer].next;
  }
  timers_[timer] = {due,        next_sequence_++, kNone,  ObjectRef(&component.object()),
                    &component, binding,          period, false};
  // Repeating calls a component makes one after another with the same times would fire one
  // after another at every turn: they follow the first on its turns instead of waiting apart.
  if (period > 0 && group_ != kNone) {
    Timer& leader = timers_[group_];
    if (leader.component == &component && leader.due == due && leader.period == period) {
      (leader.followers == kNone ? leader.followers : timers_[leader.followers_tail].next) = timer;
      leader.followers_tail = timer;
      return;
    }
  }
  group_ = period > 0 ? timer : kNone;
  place_or_hold(timer);
}

// While the due calls run, a call that could fall due in this frame's slots waits until they
// are done (it fires next frame at the earliest); one due later takes its place at once.
void Scheduler::place_or_hold(std::uint32_t timer) {
  const std::uint64_t slot = slot_of(timers_[timer].due);
  if (running_ && slot <= last_)
    incoming_.push_back(timer);
  else
    place(timer, slot);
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

// The slot's due calls leave it first (those due later stay, in their order), then fire in
// (due, order) order. They came in nearly that order, so an insertion sort has little to do.
void Scheduler::fire_slot(Slot& slot, double limit) {
  due_.clear();
  std::uint32_t* link = &slot.head;
  std::uint32_t kept_tail = kNone;
  while (*link != kNone) {
    const std::uint32_t timer = *link;
    Timer& t = timers_[timer];
    if (t.due <= limit) {
      due_.push_back(timer);
      *link = t.next;
    } else {
      kept_tail = timer;
      link = &t.next;
    }
  }
  slot.tail = kept_tail;
  on_wheel_ -= due_.size();
  const auto before = [this](std::uint32_t a, std::uint32_t b) {
    const Timer& x = timers_[a];
    const Timer& y = timers_[b];
    return x.due < y.due || (x.due == y.due && x.sequence < y.sequence);
  };
  for (std::size_t i = 1; i < due_.size(); ++i) {
    const std::uint32_t timer = due_[i];
    std::size_t j = i;
    for (; j > 0 && before(timer, due_[j - 1]); --j) due_[j] = due_[j - 1];
    due_[j] = timer;
  }
  static const Arg none;
  for (const std::uint32_t timer : due_) {
    {
      Timer& t = timers_[timer];
      if (!t.object) {
        release_group(timer);
        continue;
      }
      if (!t.cancelled) t.op->call(*t.component, none);
    }
    // Read through the index each time: a call may make others (the list may move), cancel
    // some or destroy the object.
    bool live = !timers_[timer].cancelled;
    for (std::uint32_t f = timers_[timer].followers; f != kNone && timers_[timer].object;
         f = timers_[f].next) {
      if (timers_[f].cancelled) continue;
      timers_[f].op->call(*timers_[f].component, none);
      live = live || !timers_[f].cancelled;
    }
    Timer& after = timers_[timer];
    if (after.period > 0 && live && after.object) {
      after.due += after.period;
      after.sequence = next_sequence_++;
      place_or_hold(timer);
    } else {
      release_group(timer);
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
  last_ = last;
  group_ = kNone;
  for (std::uint64_t slot = cursor_; slot <= last; ++slot) {
    // Nothing on the wheel: straight to the slot of the next far call.
    if (on_wheel_ == 0 && !far_.empty())
      slot = std::max(slot, std::min(last, slot_of(far_.front().due)));
    cursor_ = slot;
    while (!far_.empty() && slot_of(far_.front().due) < cursor_ + kSlots) {
      std::pop_heap(far_.begin(), far_.end(), Later{});
      const std::uint32_t timer = far_.back().timer;
      far_.pop_back();
      place(timer);
    }
    if (Slot& s = slots_[slot % kSlots]; s.head != kNone) fire_slot(s, limit);
    if (on_wheel_ == 0 && (far_.empty() || far_.front().due > limit)) break;
  }
  cursor_ = last;
  running_ = false;
  for (std::uint32_t timer : incoming_) place(timer);
  incoming_.clear();
}

}  // namespace platform::engine
