/*
 * Keeps one process-wide table that numbers operation names from 0 in order of first use, under a
 * mutex, and turns ids and argument kinds back into text for messages.
 */
#include "platform/engine/operations.hpp"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace platform::engine {

namespace {

struct OpTable {
  std::mutex mutex;
  std::deque<std::string> names;  // stable storage for the views below
  std::unordered_map<std::string_view, OpId> ids;
};

// Built on first use, so names interned while other statics are being initialized find it ready.
OpTable& table() {
  static OpTable t;
  return t;
}

}  // namespace

OpId intern_op(std::string_view name) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  t.names.emplace_back(name);
  auto id = static_cast<OpId>(t.names.size() - 1);
  // The key must view the stored copy, as the caller's `name` may not outlive the call.
  t.ids.emplace(t.names.back(), id);
  return id;
}

// The view stays valid after the lock is released because names are never removed.
std::string_view op_name(OpId id) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  return id < t.names.size() ? std::string_view(t.names[id]) : std::string_view("?");
}

std::string_view to_string(ArgKind kind) {
  switch (kind) {
    case ArgKind::none:
      return "no argument";
    case ArgKind::i32:
      return "int";
    case ArgKind::i64:
      return "int64";
    case ArgKind::f32:
      return "float";
    case ArgKind::f64:
      return "double";
    case ArgKind::string:
      return "string";
  }
  return "?";
}

}  // namespace platform::engine
