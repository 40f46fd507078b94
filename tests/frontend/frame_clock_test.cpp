#include "frontend/frame_clock.hpp"

#include <gtest/gtest.h>

using frontend::FrameClock;
using namespace std::chrono_literals;

namespace {

TEST(FrameClockTest, GivesTheTimeBetweenFramesHeldToATenthOfASecond) {
  FrameClock clock;
  FrameClock::Clock::time_point t{};
  EXPECT_EQ(clock.tick(t), 0.0f);  // nothing has passed before the first frame
  t += 16ms;
  EXPECT_FLOAT_EQ(clock.tick(t), 0.016f);
  t += 5s;  // a stall: one short frame, not five seconds of game at once
  EXPECT_FLOAT_EQ(clock.tick(t), 0.1f);
  t += 33ms;
  EXPECT_FLOAT_EQ(clock.tick(t), 0.033f);
  EXPECT_EQ(clock.tick(t), 0.0f);  // the same instant twice
}

TEST(FrameClockTest, TimeAwayIsNotGameTime) {
  FrameClock clock;
  FrameClock::Clock::time_point t{};
  clock.tick(t);
  clock.restart();  // the window was hidden
  t += 10min;
  EXPECT_EQ(clock.tick(t), 0.0f);
  t += 20ms;
  EXPECT_FLOAT_EQ(clock.tick(t), 0.02f);
}

}  // namespace
