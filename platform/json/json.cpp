#include "platform/json/json.hpp"

#include <cmath>
#include <limits>

#include "platform/text/number_text.hpp"

namespace platform::json {

double widen_shortest(float value) {
  if (!std::isfinite(value)) return value;
  double wide = value;
  text::parse_number(text::shortest_text(value), wide);
  return wide;
}

std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> parse(std::string_view text, std::string* error, const Limits& limits) {
  if (auto beyond = check_limits(text, limits)) {
    if (error) *error = *beyond;
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

bool read(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool read(const Json& value, std::int32_t& out) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > kMax) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (number != std::trunc(number) || number < kMin || number > kMax) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }
  return false;
}

bool read(const Json& value, double& out) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return true;
}

bool read(const Json& value, float& out) {
  double wide = 0;
  if (!read(value, wide) || std::fabs(wide) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(wide);
  return true;
}

bool read(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

}  // namespace platform::json
