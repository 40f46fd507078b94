#pragma once
// Delayed and repeating calls of a component's named operations, fired in (due time, order
// made) order. A call made while the due calls of a frame run waits for the next frame.

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"

namespace platform::engine {

class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}

  // period <= 0: once. An operation the component lacks schedules nothing.
  void schedule(Component& component, OpId op, double delay, double period);
  void cancel(const Component& component);
  void cancel(const Component& component, OpId op);
  void run_due(double now);
  std::size_t pending() const;

 private:
  // What a call does, kept in place while its key moves through the heap.
  struct Timer {
    ObjectRef object;
    Component* component;
    const OpBinding* op;
    double period;
    bool cancelled;
  };
  // The heap holds small keys only: moving them is what a fire costs.
  struct Key {
    double due;
    std::uint64_t sequence;
    std::uint32_t timer;
  };
  // The heap's order, as a type so that the heap's code compares inline.
  struct Later {
    bool operator()(const Key& a, const Key& b) const {
      return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
  };
  void push(double due, std::uint32_t timer);
  void release(std::uint32_t timer);

  Engine& engine_;
  std::vector<Timer> timers_;
  std::vector<std::uint32_t> free_timers_;
  std::vector<Key> heap_;
  std::vector<Key> waiting_;  // made while the due calls ran
  std::uint64_t next_sequence_ = 0;
};

}  // namespace platform::engine
