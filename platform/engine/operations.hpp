#pragma once
// Named operations: readable names resolved once to small integers, and the one argument an
// operation may take (none, int, int64, float, double or string; an enumeration takes the
// argument of its underlying type, so an agent's state arrives by its number).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform::engine {

using OpId = std::uint32_t;

// Interns a name; the same name always gives the same id for the life of the process.
OpId intern_op(std::string_view name);
std::string_view op_name(OpId id);

// A name as operations take it: from a literal (interned on construction) or an id. Hot paths
// keep one in a static so the lookup happens once.
class OpName {
 public:
  OpName(const char* name) : id_(intern_op(name)) {}         // NOLINT(google-explicit-constructor)
  OpName(std::string_view name) : id_(intern_op(name)) {}    // NOLINT(google-explicit-constructor)
  OpName(const std::string& name) : id_(intern_op(name)) {}  // NOLINT(google-explicit-constructor)
  explicit OpName(OpId id) : id_(id) {}
  OpId id() const { return id_; }
  std::string_view name() const { return op_name(id_); }

 private:
  OpId id_;
};

enum class ArgKind : std::uint8_t { none, i32, i64, f32, f64, string };
using Arg = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

inline ArgKind kind_of(const Arg& arg) {
  return static_cast<ArgKind>(arg.index());
}
std::string_view to_string(ArgKind kind);

template <class T>
constexpr ArgKind arg_kind_of() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_enum_v<U>)
    return arg_kind_of<std::underlying_type_t<U>>();
  else if constexpr (std::is_same_v<U, std::int32_t>)
    return ArgKind::i32;
  else if constexpr (std::is_same_v<U, std::int64_t>)
    return ArgKind::i64;
  else if constexpr (std::is_same_v<U, float>)
    return ArgKind::f32;
  else if constexpr (std::is_same_v<U, double>)
    return ArgKind::f64;
  else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>)
    return ArgKind::string;
  else
    static_assert(sizeof(T) == 0,
                  "an operation takes no argument, or one int, int64, float, double or string");
}

}  // namespace platform::engine
