#include "frontend/design_viewport.hpp"
#include "frontend/window.hpp"

#include <gtest/gtest.h>

using frontend::DesignViewport;

namespace {

TEST(DesignViewportTest, FitsThePortraitAndCentresTheBars) {
  struct Case {
    glm::ivec2 drawable;
    float scale;
    glm::vec2 offset;
  };
  const Case cases[] = {
      {{750, 1624}, 1.0f, {0.0f, 0.0f}},            // exact
      {{375, 812}, 0.5f, {0.0f, 0.0f}},             // half
      {{1500, 1624}, 1.0f, {375.0f, 0.0f}},         // wide: bars left and right
      {{750, 2000}, 1.0f, {0.0f, 188.0f}},          // tall: bars above and below
      {{0, 0}, 1.0f / 1624.0f, {0.2690887f, 0.0f}}  // minimised: held to one pixel
  };
  for (const Case& c : cases) {
    const DesignViewport v = DesignViewport::fit(c.drawable);
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.drawable.x << "x" << c.drawable.y;
    EXPECT_NEAR(v.offset.x, c.offset.x, 1e-4f) << c.drawable.x << "x" << c.drawable.y;
    EXPECT_NEAR(v.offset.y, c.offset.y, 1e-4f) << c.drawable.x << "x" << c.drawable.y;
  }
}

TEST(DesignViewportTest, FitsWithinTheSafeAreaAndBarsReachTheEdges) {
  using frontend::SafeInsets;
  // A phone of 1080 x 2400 with a notch of 120 at the top and a home bar of 60 at the bottom.
  const DesignViewport v = DesignViewport::fit({1080, 2400}, frontend::design_size,
                                               SafeInsets{120, 0, 60, 0});
  EXPECT_FLOAT_EQ(v.scale, std::min(1080.0f / 750, 2220.0f / 1624));
  EXPECT_NEAR(v.offset.y, 120 + 0.5f * (2220 - 1624 * v.scale), 1e-3f);
  EXPECT_GE(v.to_pixels({0, 0}).y, 120.0f) << "clear of the notch";
  EXPECT_LE(v.to_pixels({0, 1624}).y, 2400.0f - 60) << "clear of the home bar";
  // The room a bar must cross is the larger side's: it reaches both edges.
  EXPECT_NEAR(v.room().y, std::max(v.offset.y, 2400 - (v.offset.y + 1624 * v.scale)), 1e-3f);

  // Insets that leave nothing (a page mid-resize) are ignored.
  const DesignViewport whole = DesignViewport::fit({750, 1624}, frontend::design_size,
                                                   SafeInsets{1000, 0, 1000, 0});
  EXPECT_FLOAT_EQ(whole.scale, 1.0f);
  EXPECT_FLOAT_EQ(whole.offset.y, 0.0f);
}

TEST(WindowSizeWithin, AScreenTooSmallGetsTheLargestWindowOfTheSameShape) {
  using frontend::window_size_within;
  // Room enough: the size asked.
  EXPECT_EQ(window_size_within({450, 975}, {1920, 1080}), glm::ivec2(450, 975));
  // A screen of 1280 x 900 less its panel: the height decides, the shape stays.
  const glm::ivec2 fitted = window_size_within({450, 975}, {1280, 860});
  EXPECT_LE(fitted.y, 860);
  EXPECT_NEAR(float(fitted.x) / float(fitted.y), 450.0f / 975.0f, 0.01f);
  EXPECT_GT(fitted.y, 700) << "not needlessly small";
  // Nothing known of the screen: the size asked.
  EXPECT_EQ(window_size_within({450, 975}, {0, 0}), glm::ivec2(450, 975));
}

TEST(DesignViewportTest, PointsRoundTripBetweenPixelsAndDesign) {
  const DesignViewport v = DesignViewport::fit({1080, 2400});
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(750, 1624), glm::vec2(375, 100)}) {
    const glm::vec2 back = v.to_design(v.to_pixels(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
  // The design's bottom edge meets the framebuffer's bottom bar.
  EXPECT_NEAR(v.to_pixels({0, 1624}).y, 0.5f * (2400 + 1624 * v.scale), 1e-3f);
}

}  // namespace
