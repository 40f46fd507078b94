// The shipped game in the window: its start screen is drawn, and the finger that presses the
// enter button, as a player's does, takes the player to the factory.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "app/session.hpp"
#include "frontend/bridge/game_view.hpp"
#include "frontend/bridge/sound_director.hpp"
#include "platform/engine/scene_object.hpp"

namespace fs = std::filesystem;
using frontend::bridge::GameView;

namespace {

class RealGame : public ::testing::Test {
 protected:
  void SetUp() override {
    frontend::RendererOptions options;
    options.window.width = 375;
    options.window.height = 812;
    options.window.hidden = true;
    options.window.vsync = false;
    try {
      renderer_ = std::make_unique<frontend::Renderer>(options);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no OpenGL context can be made: " << e.what();
    }
    dir_ = fs::temp_directory_path() / ("cocoa-real-game-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    app::Options o;
    o.assets = COCOA_ASSETS;
    o.data_dir = dir_;
    o.log_level = platform::engine::LogLevel::off;
    session_ = std::make_unique<app::Session>(o);
    ASSERT_TRUE(session_->start());
    view_ = std::make_unique<GameView>(session_->engine(), *renderer_);
    ASSERT_NE(view_->stage(), nullptr);
  }
  void TearDown() override {
    view_.reset();
    if (session_) session_->finish();
    session_.reset();
    fs::remove_all(dir_);
  }

  frontend::Image run(double seconds) {
    for (int i = 0; i < int(seconds * 30 + 0.5); ++i) session_->step(1.0f / 30);
    view_->build();
    view_->draw();
    return renderer_->read_pixels();
  }

  std::unique_ptr<frontend::Renderer> renderer_;
  fs::path dir_;
  std::unique_ptr<app::Session> session_;
  std::unique_ptr<GameView> view_;
};

// How many distinct colours, in steps of 16 a channel, fill at least 0.5% of the picture.
int colours_in(const frontend::Image& image) {
  std::vector<int> count(16 * 16 * 16, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      ++count[std::size_t((p.x >> 4) * 256 + (p.y >> 4) * 16 + (p.z >> 4))];
    }
  int colours = 0;
  for (int n : count) colours += n * 200 >= image.width * image.height;
  return colours;
}

TEST_F(RealGame, TheEnterButtonPressedByAFingerLeadsIntoTheFactory) {
  const frontend::Image start = run(3);
  EXPECT_GE(colours_in(start), 4) << "the start screen is drawn, not a blank window";

  platform::ui::Component* enter = view_->stage()->main_view().child("点击进入游戏按钮");
  ASSERT_NE(enter, nullptr);
  const platform::ui::Vec2 centre = enter->absolute_rect().centre();
  const glm::vec2 at = view_->pointer().viewport().to_pixels({centre.x, centre.y});
  view_->pointer().press(at);
  session_->step(1.0f / 30);
  view_->pointer().release(at);

  frontend::Mixer mixer;
  frontend::bridge::SoundDirector sound(session_->engine(), mixer);
  const frontend::Image factory = run(1);
  sound.update();
  EXPECT_TRUE(mixer.music_on()) << "the game switched its music on";
  // Most of the screen changes from the start screen to the map under the HUD.
  EXPECT_GT(frontend::count_differing_pixels(start, factory, 24),
            std::size_t(start.width * start.height / 2));
}

}  // namespace
