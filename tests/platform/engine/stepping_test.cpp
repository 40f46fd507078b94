// The tests' one wait (tests/support/stepping.hpp): the predicate is checked before each frame,
// and a limit of n frames' time steps n frames, not one more or one fewer.

#include <gtest/gtest.h>

#include "probe.hpp"
#include "tests/support/stepping.hpp"

using namespace engine_test;

namespace {

TEST(Stepping, ChecksBeforeEachFrameAndStepsTheFramesOfTheLimit) {
  constexpr float kDt = 1.0f / 30;
  struct Case {
    std::uint64_t holds_from_frame;
    double max_seconds;
    bool held;
    std::uint64_t frames_stepped;
  };
  for (const Case& c : {Case{0, 1.0, true, 0},       // holds already: no frame is stepped
                        Case{3, 3 * kDt, true, 3},   // holds on the last frame of the limit
                        Case{4, 3 * kDt, false, 3},  // one frame too late
                        Case{18, 0.6, true, 18}, Case{100, 0.6, false, 18}}) {
    TestEngine t;
    const bool held = test::check_then_step_until(
        t.engine, kDt, [&] { return t.engine.clock().frames() >= c.holds_from_frame; },
        c.max_seconds);
    EXPECT_EQ(held, c.held) << c.holds_from_frame << " in " << c.max_seconds << " s";
    EXPECT_EQ(t.engine.clock().frames(), c.frames_stepped)
        << c.holds_from_frame << " in " << c.max_seconds << " s";
  }
}

}  // namespace
