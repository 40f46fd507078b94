// The scene's size for a window and a tier, and the quality governor's choices from frame
// times: made-up times, no GL.

#include "frontend/quality.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace frontend;

namespace {

float pixels(glm::ivec2 size) {
  return float(size.x) * float(size.y);
}

TEST(QualitySetting, NamesReadBackAndOthersAreRefused) {
  for (auto setting : {QualitySetting::automatic, QualitySetting::high, QualitySetting::low,
                       QualitySetting::battery})
    EXPECT_EQ(parse_quality_setting(quality_setting_name(setting)), setting);
  for (const char* name : {"", "Auto", "medium", "ultra", "high "})
    EXPECT_FALSE(parse_quality_setting(name)) << '"' << name << '"';
}

TEST(SceneSize, StaysWithinTheTiersCapTheFloorAndTheWindow) {
  const TierLook medium = look_of(QualityTier::medium);
  const struct {
    const char* what;
    glm::ivec2 drawable;
    float fraction;
    float least, most;  // pixels
  } cases[] = {
      {"a phone at x3 is capped", {1080, 2400}, 1.0f, 0.99f * medium.max_scene_pixels,
       medium.max_scene_pixels},
      {"half the cap's width and height", {1080, 2400}, 0.5f, 0.249f * medium.max_scene_pixels,
       0.251f * medium.max_scene_pixels},
      {"a fraction below the least is held to it", {1080, 2400}, 0.1f,
       0.249f * medium.max_scene_pixels, 0.251f * medium.max_scene_pixels},
      {"a fraction above one is held to one", {1080, 2400}, 3.0f, 0.99f * medium.max_scene_pixels,
       medium.max_scene_pixels},
      {"a window under the cap is drawn whole", {450, 975}, 1.0f, 450 * 975, 450 * 975},
      {"and lowered no further than the floor", {450, 975}, 0.5f, 0.99f * min_scene_pixels,
       1.01f * min_scene_pixels},
      {"a window under the floor is drawn whole at any fraction", {200, 300}, 0.5f, 200 * 300,
       200 * 300},
      {"a minimised window still has a pixel", {0, 0}, 1.0f, 1, 1},
  };
  for (const auto& c : cases) {
    const glm::ivec2 size = scene_size(c.drawable, medium, c.fraction);
    EXPECT_GE(pixels(size), c.least) << c.what;
    EXPECT_LE(pixels(size), c.most) << c.what;
    EXPECT_TRUE(size.x <= std::max(c.drawable.x, 1) && size.y <= std::max(c.drawable.y, 1))
        << c.what;
    if (c.drawable.x > 0) {  // the window's shape, to a pixel
      EXPECT_NEAR(float(size.x) / float(size.y), float(c.drawable.x) / float(c.drawable.y),
                  1.5f / float(size.y))
          << c.what;
    }
  }
}

TEST(SceneSize, EachTierAndTheBatteryDrawFewerPixelsThanTheOneAbove) {
  const glm::ivec2 phone(1080, 2400);
  const float high = pixels(scene_size(phone, look_of(QualityTier::high), 1));
  const float medium = pixels(scene_size(phone, look_of(QualityTier::medium), 1));
  const float low = pixels(scene_size(phone, look_of(QualityTier::low), 1));
  const float battery = pixels(scene_size(phone, look_of(QualityTier::low, true), 1));
  EXPECT_GT(high, medium);
  EXPECT_GT(medium, low);
  EXPECT_GT(low, battery);
  EXPECT_EQ(look_of(QualityTier::low, true).frame_rate, 30);
}

// A device whose frame costs a fixed part and a part for each pixel, more for the richer tiers;
// `frames` frames of it, each as long as its cost or, when that is shorter, the display's
// period (the browser or the window waits for it).
struct Device {
  float fixed_seconds;
  float seconds_a_megapixel[quality_tier_count];
  glm::ivec2 drawable{1080, 2400};

  float frame(QualityGovernor& governor) const {
    const glm::ivec2 size = governor.fit(drawable);
    const float cost = fixed_seconds + pixels(size) / 1e6f *
                                           seconds_a_megapixel[int(governor.tier())];
    const float period = 1.0f / float(governor.look().frame_rate);
    const float seconds = cost <= period ? period : std::ceil(cost / period) * period;
    governor.frame(seconds);
    return seconds;
  }
  // The changes of tier or scale over the frames, and the last frame's length.
  std::pair<int, float> run(QualityGovernor& governor, int frames) const {
    int changes = 0;
    float last = 0;
    for (int i = 0; i < frames; ++i) {
      const QualityTier tier = governor.tier();
      const float fraction = governor.fraction();
      last = frame(governor);
      changes += governor.tier() != tier || governor.fraction() != fraction;
    }
    return {changes, last};
  }
};

TEST(QualityGovernor, AFastDeviceRisesToTheHighTierAtItsLargestScene) {
  const Device fast{0.002f, {0.002f, 0.003f, 0.005f}};
  QualityGovernor governor(QualitySetting::automatic, QualityTier::medium, 0.6f);
  fast.run(governor, 60 * 60);
  EXPECT_EQ(governor.tier(), QualityTier::high);
  EXPECT_FLOAT_EQ(governor.fraction(), 1.0f);
}

TEST(QualityGovernor, ASlowDeviceFallsToTheLowTierAtItsSmallestScene) {
  const Device slow{0.030f, {0.05f, 0.08f, 0.2f}};  // never within a frame at 60
  QualityGovernor governor;
  slow.run(governor, 60 * 30);
  EXPECT_EQ(governor.tier(), QualityTier::low);
  EXPECT_FLOAT_EQ(governor.fraction(), QualityGovernor::min_fraction);
}

// A device that holds 60 frames a second on the medium tier up to about two thirds of its
// largest scene: Auto finds that and stays there, instead of trying the next step every few
// seconds.
TEST(QualityGovernor, AutoSettlesWhereTheFramesKeepTheRate) {
  const Device middling{0.004f, {0.012f, 0.035f, 0.2f}};
  QualityGovernor governor;
  middling.run(governor, 60 * 60);
  const auto [changes, last] = middling.run(governor, 60 * 120);
  EXPECT_EQ(governor.tier(), QualityTier::medium);
  EXPECT_GT(governor.fraction(), 0.6f);
  EXPECT_LE(changes, 6) << "two minutes of tries, each a slow window at most";
  EXPECT_FLOAT_EQ(last, 1.0f / 60);
}

TEST(QualityGovernor, AChosenTierStaysWhateverTheFrames) {
  const Device slow{0.030f, {0.05f, 0.08f, 0.2f}};
  const Device fast{0.002f, {0.002f, 0.003f, 0.005f}};
  const struct {
    QualitySetting setting;
    const Device& device;
    QualityTier tier;
  } cases[] = {
      {QualitySetting::high, slow, QualityTier::high},
      {QualitySetting::low, fast, QualityTier::low},
      {QualitySetting::battery, fast, QualityTier::low},
  };
  for (const auto& c : cases) {
    QualityGovernor governor(c.setting);
    c.device.run(governor, 60 * 30);
    EXPECT_EQ(governor.tier(), c.tier) << quality_setting_name(c.setting);
  }
  QualityGovernor high(QualitySetting::high);
  slow.run(high, 60 * 30);
  EXPECT_FLOAT_EQ(high.fraction(), QualityGovernor::min_fraction) << "its scale still gives way";
}

// At 30 frames a second a frame of 33 ms keeps the rate: the battery's scene is not lowered
// for frames that the 60 a second of the other settings would call slow.
TEST(QualityGovernor, TheBatteryJudgesFramesByItsOwnRate) {
  QualityGovernor battery(QualitySetting::battery);
  QualityGovernor low(QualitySetting::low);
  for (int i = 0; i < 600; ++i) {
    battery.frame(1.0f / 30);
    low.frame(1.0f / 30);
  }
  EXPECT_FLOAT_EQ(battery.fraction(), 1.0f);
  EXPECT_FLOAT_EQ(low.fraction(), QualityGovernor::min_fraction);
}

// On a chosen tier only the scale moves, which shows what was judged.
TEST(QualityGovernor, FirstFramesPausesAndLoneSlowFramesAreNotJudged) {
  QualityGovernor governor(QualitySetting::low);
  // The first frames of a start (the shaders' first use), then the page hidden for a minute.
  for (int i = 0; i < QualityGovernor::settling_frames; ++i) governor.frame(0.5f);
  governor.frame(60.0f);
  for (int i = 0; i < 30; ++i) governor.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(governor.fraction(), 1.0f);
  // A frame slow now and then among steady ones (a save, say) lowers nothing, and a few more
  // in a window neither.
  for (int i = 0; i < 300; ++i) governor.frame(i % 15 == 0 ? 0.1f : 1.0f / 60);
  for (int i = 0; i < QualityGovernor::window_frames; ++i)
    governor.frame(i % 6 == 0 ? 0.03f : 1.0f / 60);
  EXPECT_FLOAT_EQ(governor.fraction(), 1.0f);
  // A quarter of a window late does.
  for (int i = 0; i < QualityGovernor::window_frames; ++i)
    governor.frame(i % 4 == 0 ? 0.03f : 1.0f / 60);
  EXPECT_LT(governor.fraction(), 1.0f);
}

TEST(QualityGovernor, AChangeOfSettingStartsFromItsTier) {
  QualityGovernor governor;
  for (int i = 0; i < 600; ++i) governor.frame(0.1f);
  ASSERT_EQ(governor.tier(), QualityTier::low);
  governor.set_setting(QualitySetting::high);
  EXPECT_EQ(governor.tier(), QualityTier::high);
  EXPECT_EQ(governor.look().shadow_map_size, look_of(QualityTier::high).shadow_map_size);
  governor.set_setting(QualitySetting::automatic);
  EXPECT_EQ(governor.tier(), QualityTier::medium) << "Auto starts again where it starts";
  EXPECT_FLOAT_EQ(governor.fraction(), 1.0f);
}

// A change of tier keeps about the scene's pixels, so that the picture does not jump.
TEST(QualityGovernor, ATierChangeKeepsAboutTheScenesPixels) {
  const Device slow{0.030f, {0.05f, 0.08f, 0.2f}};
  for (glm::ivec2 drawable : {glm::ivec2(1080, 2400), glm::ivec2(450, 975)}) {
    QualityGovernor governor;
    Device device = slow;
    device.drawable = drawable;
    float before = 0;
    for (int i = 0; i < 60 * 30 && governor.tier() == QualityTier::medium; ++i) {
      before = pixels(governor.fit(drawable));
      device.frame(governor);
    }
    ASSERT_EQ(governor.tier(), QualityTier::low);
    EXPECT_NEAR(pixels(governor.fit(drawable)), before, 0.05f * before) << drawable.x;
  }
}

}  // namespace
