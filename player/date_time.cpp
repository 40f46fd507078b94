/*
 * Converts between system clock times, tick counts from 0001-01-01 and ISO 8601 text. Formatting
 * splits the ticks into whole days and the time within the day, then turns the days into a date;
 * parsing checks the fields and goes the other way. The calendar helpers count days from
 * 1970-01-01, so both directions shift by kDaysBeforeUnixEpoch.
 */
#include "player/date_time.hpp"

#include <algorithm>
#include <array>

namespace player {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
constexpr std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day last: 2024-02-29 becomes year 2023
  // with doy 365, and the result is 19'782.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to get the floor.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + static_cast<std::int64_t>(doe) - 719'468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

constexpr Civil civil_from_days(std::int64_t z) {
  z += 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const auto doe = static_cast<unsigned>(z - era * 146'097);
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: doe 146'096 gives 145'999 / 365 = 399, where 146'000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// The month must be 1 to 12, since it indexes the table. 1900 is a common year, 2000 a leap year.
constexpr unsigned days_in_month(std::int64_t year, unsigned month) {
  constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `count` digits at `at`; false when there are fewer.
bool digits(std::string_view text, std::size_t& at, std::size_t count, unsigned& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    // A failure leaves `at` where it was, but `out` may already hold a partial number.
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<unsigned>(c - '0');
  }
  at += count;
  return true;
}

bool expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

DateTime DateTime::from(std::chrono::system_clock::time_point time) {
  // Floor, not truncation, so a time before 1970 also goes to the earlier tick.
  const auto since_epoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
  const std::int64_t ticks = since_epoch + kDaysBeforeUnixEpoch * kTicksPerDay;
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), Kind::utc);
}

std::string DateTime::to_iso_text() const {
  std::string text;
  append_iso_text(text);
  return text;
}

// Digit by digit: written at every save.
void DateTime::append_iso_text(std::string& out) const {
  const Civil date = civil_from_days(ticks_ / kTicksPerDay - kDaysBeforeUnixEpoch);
  const std::int64_t in_day = ticks_ % kTicksPerDay;
  const std::int64_t seconds = in_day / kTicksPerSecond;
  std::array<char, 32> text;
  char* at = text.data();
  // Fills from the right, which gives the leading zeros: 7 in two places is "07".
  const auto digits = [&at](std::int64_t value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    at += count;
  };
  digits(date.year, 4);  // 1 to 9999: the ticks are held to that range
  *at++ = '-';
  digits(date.month, 2);
  *at++ = '-';
  digits(date.day, 2);
  *at++ = 'T';
  digits(seconds / 3600, 2);
  *at++ = ':';
  digits(seconds / 60 % 60, 2);
  *at++ = ':';
  digits(seconds % 60, 2);
  if (std::int64_t fraction = in_day % kTicksPerSecond; fraction != 0) {
    // Dropping a zero also drops a place, so leading zeros survive: 500 ticks become 5 in five
    // places, ".00005".
    int count = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --count;
    }
    *at++ = '.';
    digits(fraction, count);
  }
  if (kind_ == Kind::utc) *at++ = 'Z';
  out.append(text.data(), static_cast<std::size_t>(at - text.data()));
}

std::optional<DateTime> DateTime::parse_iso_text(std::string_view text) {
  std::size_t at = 0;
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const bool fields =
      digits(text, at, 4, year) && expect(text, at, '-') && digits(text, at, 2, month) &&
      expect(text, at, '-') && digits(text, at, 2, day) && expect(text, at, 'T') &&
      digits(text, at, 2, hour) && expect(text, at, ':') && digits(text, at, 2, minute) &&
      expect(text, at, ':') && digits(text, at, 2, second);
  // The month is checked before days_in_month uses it as an index.
  if (!fields || year < 1 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t count = 0;
    // An eighth digit is left unread, and the check for leftover text at the end then refuses it.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < 7) {
      fraction = fraction * 10 + (text[at] - '0');
      ++at;
      ++count;
    }
    if (count == 0) return std::nullopt;
    // Scales to ticks: ".25" is 25 after two digits and 2'500'000 after five more zeros.
    for (; count < 7; ++count) fraction *= 10;
  }
  std::int64_t ticks = (days_from_civil(year, month, day) + kDaysBeforeUnixEpoch) * kTicksPerDay +
                       ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fraction;
  Kind kind = Kind::unspecified;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
    kind = Kind::utc;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const std::int64_t sign = text[at] == '+' ? 1 : -1;
    ++at;
    unsigned offset_hours = 0, offset_minutes = 0;
    if (!digits(text, at, 2, offset_hours) || !expect(text, at, ':') ||
        !digits(text, at, 2, offset_minutes) || offset_hours > 14 || offset_minutes > 59) {
      return std::nullopt;
    }
    // A local time ahead of UTC shows a later hour, so 12:00+02:00 becomes 10:00.
    ticks -= sign * (offset_hours * 60 + offset_minutes) * 60 * kTicksPerSecond;
    kind = Kind::utc;
  }
  // The range is checked after the offset, which can carry a valid date past either end:
  // 0001-01-01T00:00:00+01:00 is refused.
  if (at != text.size() || ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

}  // namespace player
