// The window's view of a running engine: what one frame draws, and the player's input. Drawn on
// SDL's offscreen driver; skipped with the reason where no OpenGL context can be made at all.

#include "frontend/bridge/game_view.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <stdexcept>

#include "frontend/bridge/developer_overlay.hpp"
#include "tests/frontend/bridge/window_fixture.hpp"
#include "tests/frontend/hidden_window.hpp"
#include "ui/ui_game.hpp"

using frontend::InputEvent;
using frontend::bridge::GameView;
using testing::ElementsAre;

namespace {

// A quarter of the design's size, in screen points and pixels alike.
constexpr int width = 375;
constexpr int height = 812;

class GameViewTest : public window_test::WindowScene {
 protected:
  static void SetUpTestSuite() {
    window_.open(frontend_test::hidden_window(width, height));
    renderer_ = window_.get();
  }
  static void TearDownTestSuite() {
    renderer_ = nullptr;
    window_.close();
  }
  void SetUp() override {
    if (renderer_ == nullptr) GTEST_SKIP() << window_.why();
    WindowScene::SetUp();
    renderer_->window().make_current();
    view_ = std::make_unique<GameView>(*engine_, *renderer_);
    stage_->main_view().child("进入按钮")->on_click().add([this](auto&) { ++clicks_; });
  }
  frontend::Image frame() {
    view_->build();
    view_->draw();
    return renderer_->read_pixels();
  }
  static InputEvent pointer(InputEvent::Kind kind, glm::vec2 at) {
    return InputEvent{kind, at, 0.0f, {}};
  }
  glm::vec2 point_of_design(glm::vec2 design) {
    return view_->pointer().viewport().to_pixels(design) / renderer_->window().pixel_ratio();
  }

  static frontend_test::SuiteRenderer window_;
  static frontend::Renderer* renderer_;
  std::unique_ptr<GameView> view_;
  int clicks_ = 0;
};
frontend_test::SuiteRenderer GameViewTest::window_;
frontend::Renderer* GameViewTest::renderer_ = nullptr;

bool near(glm::u8vec4 p, glm::ivec3 want, int tolerance) {
  const glm::ivec3 d = glm::abs(glm::ivec3(p.x, p.y, p.z) - want);
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

TEST_F(GameViewTest, OneFrameDrawsTheSceneUnderTheInterface) {
  const frontend::Image image = frame();
  ASSERT_EQ(image.width, width);
  // The top bar and the button over the scene, in their own colours.
  EXPECT_TRUE(near(image.pixel(width / 2, 10), {0x3b, 0x2a, 0x20}, 2));
  const glm::vec2 button = view_->pointer().viewport().to_pixels({375, 1350});
  EXPECT_TRUE(near(image.pixel(int(button.x), int(button.y) - 15), {0x20, 0x60, 0xe0}, 2));
  // The shed in the middle of the view: reddish brown, lit or in shade.
  const glm::vec2 shed = on_screen(view_->scene().view(), {0, 100, -100}, {width, height});
  const glm::u8vec4 p = image.pixel(int(shed.x), int(shed.y) + 4);
  EXPECT_GT(int(p.x), int(p.y) + 40) << int(p.x) << " " << int(p.y) << " " << int(p.z);
  EXPECT_GE(view_->interface_commands().size(), 6u);
}

TEST_F(GameViewTest, AWorldPanelStandsOnItsObjectUnderTheScreen) {
  frame();
  const auto& commands = view_->interface_commands();
  // The bar's track and its filled half come first.
  ASSERT_GE(commands.size(), 2u);
  const auto* track = std::get_if<frontend::Panel>(&commands[0]);
  const auto* fill = std::get_if<frontend::Panel>(&commands[1]);
  ASSERT_TRUE(track && fill);
  EXPECT_EQ(track->rect.size, glm::vec2(120, 18));
  EXPECT_EQ(fill->rect.size, glm::vec2(60, 18));
  const glm::vec2 foot = view_->pointer().viewport().to_design(
      on_screen(view_->scene().view(), {0, 380, 0}, {width, height}));
  EXPECT_NEAR(track->rect.position.x + 60, foot.x, 0.01f);
  EXPECT_NEAR(track->rect.position.y + 18, foot.y, 0.01f);

  // Behind the camera it is not drawn at all.
  const std::size_t with_bar = commands.size();
  object("/Sign").set_position({0, 320, -5000});
  frame();
  EXPECT_EQ(view_->interface_commands().size(), with_bar - 2);
}

TEST_F(GameViewTest, TheFingerPressesButtonsAndTapsTheScene) {
  frame();
  const glm::vec2 button = point_of_design({375, 1350});
  view_->handle(pointer(InputEvent::Kind::press, button));
  view_->handle(pointer(InputEvent::Kind::release, button));
  EXPECT_EQ(clicks_, 1);

  const glm::vec2 at = on_screen(view_->scene().view(), {0, 100, -100}, {width, height});
  view_->handle(pointer(InputEvent::Kind::press, at));
  view_->handle(pointer(InputEvent::Kind::release, at));
  EXPECT_THAT(shed().events, ElementsAre("down", "up", "click"));

  // A press that the window takes away clicks nothing.
  view_->handle(pointer(InputEvent::Kind::press, at));
  view_->handle(InputEvent{InputEvent::Kind::cancel, {}, 0.0f, {}});
  EXPECT_FALSE(view_->pointer().pressing());
  EXPECT_THAT(shed().events, ElementsAre("down", "up", "click", "down", "drag start", "up"));
}

TEST_F(GameViewTest, KeysReachTheEngineAndTheWheelAndAPinchZoom) {
  view_->handle(InputEvent{InputEvent::Kind::key, {}, 0.0f, "a"});
  EXPECT_TRUE(engine_->input().key_went_down("a"));

  frame();
  view_->handle(InputEvent{InputEvent::Kind::wheel, {}, 2.0f, {}});
  EXPECT_NEAR(engine_->main_camera()->orthographic_size, 1200 / (1.15f * 1.15f), 0.01f);
  view_->handle(InputEvent{InputEvent::Kind::pinch, {}, 0.5f, {}});
  EXPECT_NEAR(engine_->main_camera()->orthographic_size, 2 * 1200 / (1.15f * 1.15f), 0.01f);
}

TEST_F(GameViewTest, TheWindowFollowsTheQualityKeptBesideTheRecordUnlessOneIsForced) {
  using frontend::QualitySetting;
  auto& preferences = engine_->preferences();
  for (std::string_view choice : UI_Game::kQualityChoices) {
    preferences.set(UI_Game::kQualityKey, choice);
    frame();
    const auto known = frontend::parse_quality_setting(choice);
    ASSERT_TRUE(known) << "the settings panel offers \"" << choice << "\"";
    EXPECT_EQ(renderer_->quality().setting(), *known) << choice;
  }
  preferences.set(UI_Game::kQualityKey, "ultra");  // a newer version's
  frame();
  EXPECT_EQ(renderer_->quality().setting(), QualitySetting::automatic);
  view_->force_quality(QualitySetting::low);
  preferences.set(UI_Game::kQualityKey, "high");
  frame();
  EXPECT_EQ(renderer_->quality().setting(), QualitySetting::low);
  view_->force_quality(std::nullopt);
  frame();
  EXPECT_EQ(renderer_->quality().setting(), QualitySetting::high);
  preferences.remove(UI_Game::kQualityKey);
  frame();
  EXPECT_EQ(renderer_->quality().setting(), QualitySetting::automatic);
}

// Slow frames shrink the scene, which still covers the whole window, under an interface drawn
// at the window's own pixels as before.
TEST_F(GameViewTest, ASmallerSceneFillsTheWindowUnderAnInterfaceAsSharpAsBefore) {
  const frontend::Image full = frame();
  for (int i = 0; i < 600; ++i) renderer_->frame_took(0.1f);
  const frontend::Image small = frame();
  const glm::ivec2 scene = renderer_->scene().size();
  EXPECT_LT(scene.x, width);
  EXPECT_LT(scene.y, height);
  ASSERT_EQ(small.width, width);
  // The top bar, the interface's, is the same to the pixel.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < width; ++x) ASSERT_EQ(small.pixel(x, y), full.pixel(x, y)) << x << "," << y;
  // The scene reaches the window's far corner, and the shed is where it was.
  EXPECT_EQ(small.pixel(width - 1, height - 1), full.pixel(width - 1, height - 1));
  const glm::vec2 shed = on_screen(view_->scene().view(), {0, 100, -100}, {width, height});
  const glm::u8vec4 p = small.pixel(int(shed.x), int(shed.y) + 4);
  EXPECT_GT(int(p.x), int(p.y) + 40) << int(p.x) << " " << int(p.y) << " " << int(p.z);
  // The suite's renderer starts the next test afresh.
  view_->force_quality(frontend::QualitySetting::high);
  frame();
}

TEST_F(GameViewTest, TheDeveloperOverlayDrawsOverTheFrameAndTakesItsOwnPresses) {
  const frontend::Image plain = frame();

  frontend::bridge::DeveloperOverlay overlay(*engine_, renderer_->window());
  const auto dev_frame = [&] {
    view_->build();
    overlay.build(view_->scene().view().instances.size(), view_->interface_commands().size());
    view_->draw();
    overlay.draw();
    return renderer_->read_pixels();
  };
  // A window that sizes itself is laid out on its first frame and shown from the second.
  dev_frame();
  const frontend::Image with = dev_frame();
  EXPECT_GT(overlay.vertex_count(), 0);
  EXPECT_GT(frontend::count_differing_pixels(plain, with, 8), std::size_t(width * height / 20));
  EXPECT_EQ(with.pixel(width / 2, 10), plain.pixel(width / 2, 10)) << "the top bar is clear";
  EXPECT_EQ(frontend::count_differing_pixels(plain, frame(), 0), 0u) << "the plain view again";

  // The pointer over the overlay is the overlay's, whether the mouse hovered there first or a
  // finger lands on it at once; away from it the game's.
  const auto mouse = [](Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = int(at.x);
      e.motion.y = int(at.y);
    }
    return e;
  };
  const glm::vec2 over(40, 0.1f * height + 40);
  for (bool hovered : {false, true}) {
    SCOPED_TRACE(hovered ? "hovered" : "landed");
    if (hovered) {
      overlay.handle(mouse(SDL_MOUSEMOTION, over));
      dev_frame();
    }
    EXPECT_TRUE(overlay.handle(mouse(SDL_MOUSEBUTTONDOWN, over)));
    EXPECT_TRUE(overlay.handle(mouse(SDL_MOUSEBUTTONUP, over)));
    dev_frame();
  }
  const glm::vec2 away(width / 2.0f, height - 40.0f);
  EXPECT_FALSE(overlay.handle(mouse(SDL_MOUSEMOTION, away)));
  dev_frame();
  EXPECT_FALSE(overlay.handle(mouse(SDL_MOUSEBUTTONDOWN, away)));
  EXPECT_FALSE(overlay.handle(mouse(SDL_MOUSEBUTTONUP, away)));
}

}  // namespace
