#include "frontend/design_viewport.hpp"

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
