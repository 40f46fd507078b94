#include "platform/text/number_text.hpp"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>

namespace platform::text {

namespace {

template <class T>
bool parse(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  T value{};
  const auto result = fast_float::from_chars(text.data(), end, value);
  // fast_float reads a number out of range as an infinity where from_chars refuses it.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
    return false;
  out = value;
  return true;
}

// The shortest digits that read back as the value, without zeros at either end, and the
// power of ten of the first: 0.0125 is {"125", -2}.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits shortest_digits(float magnitude) {
  const std::string text = fmt::format("{}", magnitude);
  const std::size_t e = text.find('e');
  const std::string_view mantissa = std::string_view(text).substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  const std::size_t point = mantissa.find('.');
  const std::size_t whole = point == std::string_view::npos ? mantissa.size() : point;
  Digits out;
  for (char c : mantissa)
    if (c != '.') out.digits += c;
  exponent += int(whole) - 1;
  const std::size_t first = out.digits.find_first_not_of('0');
  if (first == std::string::npos) return {"0", 0};
  out.digits.erase(0, first);
  out.exponent = exponent - int(first);
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

}  // namespace

bool parse_number(std::string_view text, double& out) {
  return parse(text, out);
}

bool parse_number(std::string_view text, float& out) {
  return parse(text, out);
}

// The standard's rule: the shorter of the fixed and the scientific form, fixed on a tie,
// and of two texts of one length the nearer to the value; that is why a whole number that
// the shortest digits would end in zeros is written exactly (33584488, not 33584490).
std::string shortest_text(float value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const std::string sign = std::signbit(value) ? "-" : "";
  const float magnitude = std::fabs(value);
  const auto [digits, exponent] = shortest_digits(magnitude);
  const int count = int(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  scientific += fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));

  std::string fixed;
  if (exponent < 0)
    fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  else if (exponent < count - 1)
    fixed = digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(exponent + 1);
  else
    fixed = fmt::format("{:.0f}", magnitude);
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace platform::text
