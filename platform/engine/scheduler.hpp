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
  struct Timer {
    double due;
    std::uint64_t sequence;
    ObjectRef object;
    Component* component;
    const OpBinding* op;
    double period;
    bool cancelled;
  };
  static bool later(const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
  }
  void push(Timer timer);

  Engine& engine_;
  std::vector<Timer> heap_;
  std::vector<Timer> firing_;
  std::size_t firing_index_ = 0;
  std::uint64_t next_sequence_ = 0;
};

}  // namespace platform::engine
