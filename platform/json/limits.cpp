/*
 * Scans JSON text once, before any parsing, and returns a message with line and column at the
 * first limit passed, or nullopt. It tracks just enough structure to count values and depth;
 * malformed text within the limits passes and is left to the parser.
 */
#include "platform/json/limits.hpp"

#include <fmt/format.h>

namespace platform::json {

std::optional<std::string> check_limits(std::string_view text, const Limits& limits) {
  std::size_t line = 1, line_start = 0;
  std::size_t depth = 0, values = 0;
  const auto at = [&](std::size_t i, const std::string& what) {
    // Columns start at 1 and count bytes, not characters.
    return fmt::format("line {} column {}: {}", line, i - line_start + 1, what);
  };
  const auto too_many = [&](std::size_t i) {
    return at(i, fmt::format("more than {} values", limits.values));
  };
  // A scalar (a number, true, false, null) starts at the first character after a separator.
  bool after_separator = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = i + 1;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    // Taken before the update below, so only the first character of a scalar counts: [12,3] is 3
    // values, the array, 12 and 3.
    const bool token_start = after_separator;
    after_separator = c == '[' || c == '{' || c == ',' || c == ':';
    if (c == '[' || c == '{') {
      if (++depth > limits.depth)
        return at(i, fmt::format("values nested deeper than {} levels", limits.depth));
      if (++values > limits.values) return too_many(i);
    } else if (c == ']' || c == '}') {
      // A stray closing bracket must not wrap the unsigned depth.
      if (depth > 0) --depth;
    } else if (c == '"') {
      const std::size_t start = i;
      // A backslash skips the next byte, so an escaped quote does not end the string. The length
      // is of the raw text: \n counts as 2 bytes.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      if (i - start - 1 > limits.string_bytes)
        return at(start, fmt::format("a string longer than {} bytes", limits.string_bytes));
      // Keys count as well: {"a":1} is 3 values.
      if (++values > limits.values) return too_many(start);
    } else if (token_start && c != ',' && c != ':') {
      if (++values > limits.values) return too_many(i);
    }
  }
  return std::nullopt;
}

}  // namespace platform::json
