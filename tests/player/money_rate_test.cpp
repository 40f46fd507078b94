// Money a minute over a window of game time, as the HUD and the developer's overlay show it.

#include "player/money_rate.hpp"

#include <gtest/gtest.h>

#include <algorithm>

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
  EXPECT_DOUBLE_EQ(rate.per_minute(), 50 / rate.shortest_span_seconds() * 60);
}

// The HUD's five minutes: a truck every 30 s reads the same between sales, and one early sale
// reads as a share of two minutes, not as a minute's pace.
TEST(MoneyRate, FiveMinutesHoldSteadyBetweenTrucks) {
  MoneyRate rate(300, 120);
  rate.add(0, 0);
  rate.add(35, 280);
  EXPECT_DOUBLE_EQ(rate.per_minute(), 140);
  double lowest = 1e9, highest = 0;
  for (int t = 36; t <= 1200; ++t) {
    rate.add(t, 280.0 * (t / 30));
    if (t > 600) {
      lowest = std::min(lowest, rate.per_minute());
      highest = std::max(highest, rate.per_minute());
    }
  }
  EXPECT_NEAR(lowest, 560, 60);
  EXPECT_LT(highest - lowest, 0.11 * 560) << "a sale moves it by a tenth at most";
}

}  // namespace
