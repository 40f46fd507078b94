#pragma once
// A calendar time as the record keeps it: 100-nanosecond ticks since 0001-01-01 00:00:00 and
// a kind, unspecified or UTC. The ISO 8601 text is the record's stored form.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace player {

class DateTime {
 public:
  enum class Kind : std::uint8_t { unspecified, utc };
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  static constexpr std::int64_t kMaxTicks =
      3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

  static constexpr DateTime MinValue() { return {}; }
  static DateTime from(std::chrono::system_clock::time_point time);
  static DateTime UtcNow() { return from(std::chrono::system_clock::now()); }

  constexpr std::int64_t ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }

  // "yyyy-MM-ddTHH:mm:ss", then as many of seven fraction digits as needed, then "Z" for UTC.
  std::string to_iso_text() const;
  void append_iso_text(std::string& out) const;
  // That text, and also a "+hh:mm" or "-hh:mm" offset (turned into UTC); nullopt for
  // anything else.
  static std::optional<DateTime> parse_iso_text(std::string_view text);

  // The kind does not enter the difference.
  friend constexpr Ticks operator-(DateTime later, DateTime earlier) {
    return Ticks(later.ticks_ - earlier.ticks_);
  }
  friend constexpr bool operator==(DateTime, DateTime) = default;

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::unspecified;
};

constexpr double total_minutes(DateTime::Ticks span) {
  return static_cast<double>(span.count()) / 600'000'000.0;
}

}  // namespace player
