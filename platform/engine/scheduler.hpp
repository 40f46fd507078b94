#pragma once
// Delayed and repeating calls of a component's named operations, fired in (due time, order
// made) order. A call made while the due calls of a frame run waits for the next frame.
//
// The calls of the next seconds wait on a wheel of slots, a sixty-fourth of a second each, in
// the order they came, and are put in (due, order) order when their slot fires: making a call
// and firing it cost the same however many wait. Calls further ahead wait in a heap and move
// onto the wheel as their time comes near. Repeating calls that a component makes one after
// another with the same times share one place: they fire in the order they were made.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

namespace platform::engine {

class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine);

  // period <= 0: once. An operation the component lacks, or a delay that is not a number,
  // schedules nothing.
  void schedule(Component& component, OpId op, double delay, double period);
  void cancel(const Component& component);
  void cancel(const Component& component, OpId op);
  void run_due(double now);
  std::size_t pending() const;

 private:
  static constexpr double kSlotsPerSecond = 64;
  static constexpr std::size_t kSlots = 1024;  // sixteen seconds ahead
  static constexpr std::uint32_t kNone = UINT32_MAX;

  struct Timer {
    double due;
    std::uint64_t sequence;
    std::uint32_t next;  // in its slot, among the followers, or on the free list
    ObjectRef object;
    Component* component;  // null while free
    const OpBinding* op;
    double period;
    bool cancelled;
    // Calls of the same component and times that fire right after this one, in order.
    std::uint32_t followers = kNone;
    std::uint32_t followers_tail = kNone;
  };
  struct Slot {
    std::uint32_t head = kNone;
    std::uint32_t tail = kNone;
  };
  struct Far {
    double due;
    std::uint64_t sequence;
    std::uint32_t timer;
  };
  struct Later {
    bool operator()(const Far& a, const Far& b) const {
      return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
  };

  static std::uint64_t slot_of(double due);
  void place(std::uint32_t timer);
  void place(std::uint32_t timer, std::uint64_t due_slot);
  void place_or_hold(std::uint32_t timer);
  void fire_slot(Slot& slot, double limit);
  void release(std::uint32_t timer);
  void release_group(std::uint32_t leader);

  Engine& engine_;
  std::vector<Timer> timers_;
  std::uint32_t free_ = kNone;
  std::array<Slot, kSlots> slots_;
  std::size_t on_wheel_ = 0;
  std::uint64_t cursor_ = 0;  // the wheel holds slots cursor_ .. cursor_ + kSlots - 1
  std::vector<Far> far_;
  bool running_ = false;
  std::uint64_t last_ = 0;                // while running: the last slot this frame fires
  std::vector<std::uint32_t> incoming_;  // made while the due calls run, due within last_
  std::vector<std::uint32_t> due_;       // the calls of the slot that fires
  std::uint64_t next_sequence_ = 0;
  std::uint32_t group_ = kNone;  // the repeating call the last one made, that the next may follow
};

}  // namespace platform::engine
