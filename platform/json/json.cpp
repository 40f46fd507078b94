/*
 * Turns values into JSON text and back, with nlohmann doing the parsing and whole-value output.
 * The append functions write single values straight into the caller's buffer without building a
 * Json, and append_string falls back on dump() for bytes it cannot pass through. Reading goes the
 * other way: parse() yields a tree or nothing, and the read() overloads take single values out of
 * it. A read() that returns false leaves its output untouched, so a default set beforehand
 * survives.
 */
#include "platform/json/json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/number_text.hpp"
#include "platform/text/utf8.hpp"

namespace platform::json {

double widen_shortest(float value) {
  if (!std::isfinite(value)) return value;
  double wide = value;
  // If the text did not parse, wide would still hold the plain widening set above.
  text::parse_number(text::shortest_text(value), wide);
  return wide;
}

std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void append_double(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The codec's own shortest form, so that the text is byte for byte what dump() writes.
  std::array<char, 64> buffer;
  const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void append_integer(std::string& out, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room and its error code is not looked at.
  std::array<char, 24> buffer;
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void append_bool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

// Text that is not UTF-8 goes the codec's own way, which replaces what it cannot read.
void append_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  const auto* plain = p;  // the start of the bytes not yet copied
  const auto flush = [&] {
    out.append(reinterpret_cast<const char*>(plain), static_cast<std::size_t>(p - plain));
  };
  while (p < end) {
    const unsigned char c = *p;
    // A valid multi-byte sequence is stepped over whole and stays in the pending run, to be copied
    // unescaped.
    if (c >= 0x80) {
      const std::size_t n = text::utf8_sequence_length(p, end);
      if (n == 0) {
        // Drops the opening quote and whatever was already flushed, since dump() writes the entire
        // string again with its own quotes.
        out.resize(start);
        out += dump(Json(std::string(text)));
        return;
      }
      p += n;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    flush();
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.append(u, sizeof u);
      }
    }
    plain = ++p;
  }
  flush();
  out += '"';
}

std::optional<Json> parse(std::string_view text, std::string* error, const Limits& limits) {
  if (auto beyond = check_limits(text, limits)) {
    if (error) *error = *beyond;
    return std::nullopt;
  }
  try {
    // Besides syntax errors this throws for a number too large for a double, such as 1e999; the
    // base class caught below covers both.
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
  // Must come before the signed case, because is_number_integer() is true for unsigned values too:
  // 18446744073709551615 fetched as int64 would become -1 and pass the range test.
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
    // Tested before the cast, which is undefined for a value out of range; 2.5 fails against its
    // truncation 2, and NaN fails because it never equals itself.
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
  // Refuses a double such as 1e39 that no finite float can hold, before it is narrowed.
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
