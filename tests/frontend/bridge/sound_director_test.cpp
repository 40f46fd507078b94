// The game's sounds: the music follows its scene object, the interface's clicks play while
// the interface's sound is on.

#include "frontend/bridge/sound_director.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/button.hpp"
#include "tests/frontend/bridge/window_fixture.hpp"

using frontend::Mixer;
using frontend::bridge::SoundDirector;

namespace {

class SoundDirectorTest : public window_test::WindowScene {
 protected:
  Mixer mixer_;
};

TEST_F(SoundDirectorTest, TheMusicPlaysWhileItsObjectIsActive) {
  SoundDirector sound(*engine_, mixer_);
  sound.update();
  EXPECT_FALSE(mixer_.music_on());
  object("/背景音乐").set_active(true);
  sound.update();
  EXPECT_TRUE(mixer_.music_on());
  // The buffer starts as zeros, so a nonzero peak can only come from the mixer: the music is
  // really heard, not just flagged as on.
  std::vector<std::int16_t> out(4410);
  mixer_.mix(out.data(), 4410, 1);
  EXPECT_NE(*std::max_element(out.begin(), out.end()), 0);
  object("/背景音乐").set_active(false);
  sound.update();
  EXPECT_FALSE(mixer_.music_on());
}

TEST_F(SoundDirectorTest, ClicksSoundWhileTheInterfaceSoundIsOn) {
  SoundDirector sound(*engine_, mixer_);
  ASSERT_TRUE(stage_->click("进入按钮"));
  sound.update();
  EXPECT_EQ(mixer_.voices(), 1);
  stage_->set_sound_enabled(false);
  ASSERT_TRUE(stage_->click("进入按钮"));
  sound.update();
  // Nothing is mixed between the two clicks, so the first one's voice still counts; a second sound
  // would make this 2.
  EXPECT_EQ(mixer_.voices(), 1);
}

TEST_F(SoundDirectorTest, ASoundThatCannotBeReadIsReportedOnceAndStaysSilent) {
  SoundDirector sound(*engine_, mixer_);
  stage_->main_view().child("进入按钮")->as<platform::ui::Button>()->set_sound("missing");
  // Two failed attempts, so that a report made at each one would show as 2 below.
  for (int i = 0; i < 2; ++i) {
    stage_->click("进入按钮");
    sound.update();
  }
  EXPECT_EQ(mixer_.voices(), 0);
  int reports = 0;
  // The fixture captures from warning level up, so a report logged any lower would not be counted
  // here.
  for (const auto& line : engine_->log().captured())
    if (line.text.find("sound \"missing\" stays silent") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

}  // namespace
