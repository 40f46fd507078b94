#pragma once
// Limits on JSON text from outside, checked before it is parsed: how deep values nest, how
// long a string is and how many values the text holds. A text within them parses in memory
// linear in its size, and every reader that walks it (recursion included) stays shallow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::json {

struct Limits {
  std::size_t depth = 64;                // arrays and objects inside one another
  std::size_t string_bytes = 64u << 10;  // of one string or member name
  std::size_t values = 250'000;          // every value, member and element counted
};

// The first limit the text passes, as "line L column C: <what>"; nothing when it keeps within
// them. It reads strings and brackets only: a syntax error is the parser's to report.
std::optional<std::string> check_limits(std::string_view text, const Limits& limits);

}  // namespace platform::json
