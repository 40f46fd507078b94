// The shipped game in the window: its start screen is drawn, and the finger that presses the
// enter button, as a player's does, takes the player to the factory.

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/session.hpp"
#include "frontend/bridge/game_view.hpp"
#include "frontend/bridge/sound_director.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/controller.hpp"
#include "player/game_global.hpp"
#include "tests/frontend/hidden_window.hpp"
#include "tests/support/files.hpp"
#include "ui/ui_game.hpp"

namespace fs = std::filesystem;
using frontend::bridge::GameView;

namespace {

class RealGame : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.open(frontend_test::hidden_window(375, 812));
    renderer_ = window_.get();
    if (renderer_ == nullptr) GTEST_SKIP() << window_.why();
    app::Options o;
    o.assets = COCOA_ASSETS;
    o.data_dir = dir_.path();
    o.log_level = platform::engine::LogLevel::off;
    o.dev = developer_;
    session_ = std::make_unique<app::Session>(o);
    ASSERT_TRUE(session_->start());
    view_ = std::make_unique<GameView>(session_->engine(), *renderer_);
    ASSERT_NE(view_->stage(), nullptr);
  }
  void TearDown() override {
    view_.reset();
    if (session_) session_->finish();
    session_.reset();
  }

  frontend::Image run(double seconds) {
    for (int i = 0; i < int(seconds * 30 + 0.5); ++i) session_->step(1.0f / 30);
    view_->build();
    view_->draw();
    return renderer_->read_pixels();
  }

  bool developer_ = false;  // a developer's run (`--dev`)
  frontend_test::SuiteRenderer window_;
  frontend::Renderer* renderer_ = nullptr;
  // The data folder: the session makes it.
  test::TestFolder dir_{"cocoa-real-game", test::FolderStart::absent};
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
  std::vector<std::int16_t> heard(4410);
  mixer.mix(heard.data(), int(heard.size()), 1);
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 1000) << "the shipped music plays";
  // Most of the screen changes from the start screen to the map under the HUD.
  EXPECT_GT(frontend::count_differing_pixels(start, factory, 24),
            std::size_t(start.width * start.height / 2));
}

TEST_F(RealGame, EveryLabelOnTheMapReadsOnASmallPhone) {
  // The factory as a new player first sees it, every label that is shown, at the camera's own
  // size, on a phone of 360 x 640 points held upright: at least 11 of them a line.
  run(1);
  const frontend::SceneView& seen = view_->scene().view();
  ASSERT_FALSE(seen.labels.empty());
  const float points_per_unit = 640.0f / (2 * seen.camera.orthographic_size);
  for (const frontend::WorldLabel& label : seen.labels)
    EXPECT_GE(label.size * points_per_unit, 11.0f) << "\"" << label.text << "\"";
}

// Writes down the pointer events that reach its object.
class Probe : public platform::engine::Component {
 public:
  void on_pointer_down(const platform::engine::PointerEvent&) override { events.push_back("down"); }
  void on_pointer_up(const platform::engine::PointerEvent&) override { events.push_back("up"); }
  void on_click(const platform::engine::PointerEvent&) override { events.push_back("click"); }
  std::vector<std::string> events;
};

TEST_F(RealGame, AShortTapOnAnAreaOfTheMapOpensItsTechnologies) {
  GameGlobal::当前角色().新手引导已完成 = true;
  // A player who has seen the first-time hints: none of their pop-ups stands over the map.
  for (std::string_view key : UI_Game::first_time_hint_keys())
    session_->engine().preferences().set(key, "seen");
  run(1);
  platform::ui::Component* enter = view_->stage()->main_view().child("点击进入游戏按钮");
  const platform::ui::Vec2 centre = enter->absolute_rect().centre();
  const glm::vec2 button = view_->pointer().viewport().to_pixels({centre.x, centre.y});
  view_->pointer().press(button);
  view_->pointer().release(button);
  run(1);
  platform::ui::Controller& c2 = *view_->stage()->main_view().controller("c2");
  ASSERT_EQ(c2.selected(), 1) << "the HUD over the map";

  auto& engine = session_->engine();
  // The planting area's hot spot holds its plots, trees and workers: a tap on any of them
  // reaches it. Aimed at the first plot, where no button of the HUD covers the map.
  auto* hot_spot = engine.scene().find("种植区");
  auto* plot = engine.scene().find_path("/种植区/地块1");
  ASSERT_TRUE(hot_spot && plot);
  engine.registry().add<Probe>("Probe");
  auto* probe = hot_spot->add<Probe>();
  const glm::vec2 drawable(renderer_->window().drawable_size());
  const glm::vec2 at =
      glm::vec2(frontend::screen_point(view_->scene().view().camera, plot->position(), drawable));
  ASSERT_TRUE(at.x > 0 && at.x < drawable.x && at.y > 0 && at.y < drawable.y);
  // A press held over two frames (a real tap lasts a moment), released where it started.
  view_->pointer().press(at);
  EXPECT_EQ(view_->stage()->touch_target(), nullptr);
  session_->step(1.0f / 30);
  session_->step(1.0f / 30);
  view_->pointer().release(at);
  session_->step(1.0f / 30);
  EXPECT_THAT(probe->events, testing::ElementsAre("down", "up", "click"));
  EXPECT_EQ(c2.selected(), 5) << "the technology panel";
  EXPECT_EQ(view_->stage()->main_view().controller("c4")->selected(), 1) << "of planting";

  // Back on the HUD, the same press dragged over the map pans it and opens nothing.
  c2.set_selected(1);
  run(0.1);
  const glm::vec3 rig = engine.main_camera()->object().parent()->position();
  view_->pointer().press(at);
  session_->step(1.0f / 30);
  view_->pointer().move(at + glm::vec2(0, 60));
  session_->step(1.0f / 30);
  view_->pointer().release(at + glm::vec2(0, 60));
  session_->step(1.0f / 30);
  EXPECT_EQ(c2.selected(), 1);
  EXPECT_NE(engine.main_camera()->object().parent()->position(), rig);
}

class RealGameForADeveloper : public RealGame {
 protected:
  void SetUp() override {
    developer_ = true;
    RealGame::SetUp();
  }
};

// Where the area upgrade shows a reveal: the middle of the map that the HUD leaves free.
TEST_F(RealGameForADeveloper, KeyAShowsTheSecondPlotsRevealInTheFreePartOfTheView) {
  run(1);
  auto& engine = session_->engine();
  auto* plot = engine.scene().find_path("/种植区/地块2");
  auto* trees = engine.scene().find_path("/种植区/地块2/树");
  ASSERT_TRUE(plot && trees);
  ASSERT_FALSE(trees->active()) << "a new player's second plot is closed";

  view_->handle(frontend::InputEvent{frontend::InputEvent::Kind::key, {}, 0.0f, "a"});
  run(0.1);
  const glm::vec2 drawable(renderer_->window().drawable_size());
  const glm::vec2 at =
      glm::vec2(frontend::screen_point(view_->scene().view().camera, plot->position(), drawable));
  const glm::vec2 free = glm::vec2(UI_Game::kFreeMapCentre.x, UI_Game::kFreeMapCentre.y) /
                         frontend::design_size * drawable;
  EXPECT_NEAR(at.x, free.x, drawable.x / 20);
  EXPECT_NEAR(at.y, free.y, drawable.y / 20);
  run(3);
  EXPECT_TRUE(trees->active()) << "the reveal ends with the plot's trees";
}

}  // namespace
