/*
 * Checks that clock times, tick counts and ISO texts agree with one another. Ticks are 100 ns long
 * and start at year 1; the UTC kind writes a Z and the unspecified kind writes none. Texts are
 * parsed and written back unchanged, and the difference of two times gives minutes.
 */
#include "player/date_time.hpp"

#include <gtest/gtest.h>

using player::DateTime;
using namespace std::chrono_literals;

namespace {

TEST(DateTime, SystemClockTimesAreUtcTicksSinceYearOne) {
  const auto epoch = DateTime::from(std::chrono::system_clock::time_point{});
  // From 0001-01-01 to 1970-01-01 there are 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(epoch.ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(epoch.kind(), DateTime::Kind::utc);
  EXPECT_EQ(epoch.to_iso_text(), "1970-01-01T00:00:00Z");
  EXPECT_EQ(DateTime::MinValue().kind(), DateTime::Kind::unspecified);
}

TEST(DateTime, IsoTextUsesAsManyFractionDigitsAsNeeded) {
  const auto at = [](std::chrono::system_clock::duration since_epoch) {
    return DateTime::from(std::chrono::system_clock::time_point(since_epoch)).to_iso_text();
  };
  const std::int64_t leap_day = 19'782;  // 2024-02-29
  // 123,456,700 ns are 1,234,567 ticks, which need all seven digits.
  EXPECT_EQ(at(std::chrono::days(leap_day) + 23h + 59min + 59s + 123'456'700ns),
            "2024-02-29T23:59:59.1234567Z");
  EXPECT_EQ(at(std::chrono::days(leap_day) + 500ms), "2024-02-29T00:00:00.5Z");
  EXPECT_EQ(DateTime::MinValue().to_iso_text(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTime::Kind::utc).to_iso_text(),
            "9999-12-31T23:59:59.9999999Z");
}

TEST(DateTime, ParsesWhatItWritesAndOffsets) {
  for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z",
                           "2030-06-15T08:00:00.05Z", "9999-12-31T23:59:59.9999999Z"}) {
    const auto parsed = DateTime::parse_iso_text(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->to_iso_text(), text);
  }
  EXPECT_EQ(DateTime::parse_iso_text("2024-03-01T10:30:00+02:00")->to_iso_text(),
            "2024-03-01T08:30:00Z");
  // The less plain ones: 2023 has no 29 February, a dot needs digits after it, and the last one
  // would fall an hour before the first tick once its offset is taken off.
  for (const char* bad :
       {"", "yesterday", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00",
        "2024-01-01T00:00", "2024-01-01T00:00:00.", "2024-01-01T00:00:00Zjunk",
        "0000-12-31T00:00:00", "0001-01-01T00:00:00+01:00"}) {
    EXPECT_FALSE(DateTime::parse_iso_text(bad)) << bad;
  }
}

TEST(DateTime, DifferenceInMinutes) {
  const DateTime earlier(1'000'000'000, DateTime::Kind::utc);
  // A minute is 600,000,000 ticks, so the last part adds half a minute.
  const DateTime later(1'000'000'000 + 90 * 600'000'000LL + 300'000'000, DateTime::Kind::utc);
  EXPECT_DOUBLE_EQ(player::total_minutes(later - earlier), 90.5);
  EXPECT_DOUBLE_EQ(player::total_minutes(earlier - later), -90.5);
}

}  // namespace
