#include "frontend/frame_pacer.hpp"

#include <gtest/gtest.h>

using frontend::FramePacer;
using namespace std::chrono_literals;

namespace {

TEST(FramePacerTest, WaitsOutTheRestOfEachFrame) {
  FramePacer pacer(50);  // 20 ms frames
  FramePacer::Clock::time_point t{};
  EXPECT_EQ(pacer.wait_after_frame(t), 20ms);
  t += 20ms + 5ms;  // the next frame took 5 ms
  EXPECT_EQ(pacer.wait_after_frame(t), 15ms);
}

TEST(FramePacerTest, LateFrameStartsTheNextAtOnceWithoutCatchingUp) {
  FramePacer pacer(50);
  FramePacer::Clock::time_point t{};
  pacer.wait_after_frame(t);  // next start at 20 ms
  t += 70ms;                  // a long frame
  EXPECT_EQ(pacer.wait_after_frame(t), 0ms);
  t += 5ms;  // a quick one: the schedule restarted at 70 ms, so it waits to 90 ms
  EXPECT_EQ(pacer.wait_after_frame(t), 15ms);
}

TEST(FramePacerTest, BatteryModeHalvesTheRate) {
  FramePacer pacer;
  EXPECT_EQ(pacer.rate(), 60);
  pacer.set_battery_mode(true);
  EXPECT_EQ(pacer.rate(), 30);
  FramePacer::Clock::time_point t{};
  EXPECT_NEAR(std::chrono::duration<double>(pacer.wait_after_frame(t)).count(), 1.0 / 30, 1e-6);
  pacer.set_battery_mode(false);
  EXPECT_EQ(pacer.rate(), 60);
  pacer.set_rate(0);  // nonsense rates are held to one frame a second
  EXPECT_EQ(pacer.rate(), 1);
}

}  // namespace
