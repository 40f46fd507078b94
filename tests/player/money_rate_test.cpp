// Money a minute over the last minute, as the HUD and the developer's overlay show it.

#include "player/money_rate.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MoneyRate, MoneyAMinuteOverTheLastMinute) {
  MoneyRate rate;
  EXPECT_EQ(rate.per_minute(), 0.0);
  rate.add(0, 0);
  EXPECT_EQ(rate.per_minute(), 0.0) << "one sample is no rate";
  // 10 a second for two minutes, then nothing for half a minute.
  for (int t = 1; t <= 120; ++t) rate.add(t, 10.0 * t);
  EXPECT_DOUBLE_EQ(rate.per_minute(), 600);
  for (int t = 121; t <= 150; ++t) rate.add(t, 1200);
  EXPECT_DOUBLE_EQ(rate.per_minute(), 300) << "half of the last minute sold nothing";
  for (int t = 151; t <= 240; ++t) rate.add(t, 1200);
  EXPECT_DOUBLE_EQ(rate.per_minute(), 0);
}

TEST(MoneyRate, FramesBetweenSecondsCountTheNewestTotal) {
  MoneyRate rate;
  for (int frame = 0; frame <= 60 * 90; ++frame) rate.add(frame / 60.0, frame < 60 * 80 ? 0 : 300);
  // A sale of 300 at 80 s, seen in the frame it happened, not a second later.
  EXPECT_DOUBLE_EQ(rate.per_minute(), 300);
}

TEST(MoneyRate, OneEarlySaleIsNotStretchedToAMinute) {
  MoneyRate rate;
  rate.add(0, 0);
  rate.add(4, 50);
  // 50 in the first four seconds: counted over the shortest span, not as 750 a minute.
  EXPECT_DOUBLE_EQ(rate.per_minute(), 50 / MoneyRate::shortest_span_seconds * 60);
}

}  // namespace
