// A finger on the window: what the interface takes, what reaches the scene's objects, and how
// drags and zooms move the camera.

#include "frontend/bridge/pointer_router.hpp"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "platform/engine/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "tests/frontend/bridge/window_fixture.hpp"

using frontend::bridge::PointerRouter;
using frontend::bridge::SceneSnapshot;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A window twice the design's size, so that pixels and design pixels differ.
constexpr glm::ivec2 drawable{1500, 3248};

class PointerRouterTest : public window_test::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    snapshot_ = std::make_unique<SceneSnapshot>(engine_->registry());
    snapshot_->build(engine_->scene());
    router_ = std::make_unique<PointerRouter>(*engine_, *snapshot_, stage_.get());
    router_->set_drawable(drawable);
    button_clicks_ = 0;
    stage_->main_view().child("进入按钮")->on_click().add([this](auto&) { ++button_clicks_; });
  }

  glm::vec2 pixel_of_design(glm::vec2 design) { return router_->viewport().to_pixels(design); }
  glm::vec2 shed_on_screen() {
    return on_screen(snapshot_->view(), {0, 100, 0}, glm::vec2(drawable));
  }
  void tap(glm::vec2 at) {
    router_->press(at);
    router_->release(at);
  }

  std::unique_ptr<SceneSnapshot> snapshot_;
  std::unique_ptr<PointerRouter> router_;
  int button_clicks_ = 0;
};

TEST_F(PointerRouterTest, APressOverANamedComponentGoesToTheInterfaceOnly) {
  // The button lies over the ground, and then over the shed.
  const glm::vec2 button = pixel_of_design({375, 1350});
  tap(button);
  EXPECT_EQ(button_clicks_, 1);
  EXPECT_THAT(stage_->take_sounds(), ElementsAre("click"));
  EXPECT_THAT(shed().events, IsEmpty());
  EXPECT_FALSE(stage_->pointer()) << "a lifted finger leaves no pointer on the screen";

  object("/CameraRig").translate_world({0, 0, 1125});
  snapshot_->build(engine_->scene());
  ASSERT_NEAR(shed_on_screen().y, button.y, 150.0f);
  tap({button.x, shed_on_screen().y});
  EXPECT_EQ(button_clicks_, 2);
  EXPECT_THAT(shed().events, IsEmpty());
}

TEST_F(PointerRouterTest, APressOnEmptyScreenReachesTheObjectUnderIt) {
  tap(shed_on_screen());
  EXPECT_THAT(shed().events, ElementsAre("down", "up", "click"));
  EXPECT_EQ(button_clicks_, 0);

  // An unnamed interface graph takes no press away from the scene.
  shed().events.clear();
  object("/CameraRig").translate_world({0, 0, 1438});
  snapshot_->build(engine_->scene());
  const glm::vec2 shed = shed_on_screen();
  ASSERT_NEAR(router_->viewport().to_design(shed).y, 1500, 60);
  tap(shed);
  EXPECT_THAT(this->shed().events, ElementsAre("down", "up", "click"));
}

TEST_F(PointerRouterTest, TheStageSeesTheFingerOnlyWhileItIsDown) {
  const glm::vec2 bar = pixel_of_design({375, 60});
  router_->press(bar);
  ASSERT_NE(stage_->touch_target(), nullptr);
  EXPECT_EQ(stage_->touch_target()->name(), "顶栏");
  router_->release(bar);
  EXPECT_EQ(stage_->touch_target(), nullptr);

  router_->press(shed_on_screen());
  EXPECT_TRUE(stage_->pointer());
  EXPECT_EQ(stage_->touch_target(), nullptr);
  router_->cancel();
  EXPECT_FALSE(stage_->pointer());
  EXPECT_THAT(shed().events, ElementsAre("down", "drag start", "up"))
      << "a cancelled press is a gesture, never a tap";
}

TEST_F(PointerRouterTest, ADragIsNoClickAndPansTheRigOverTheGround) {
  const glm::vec2 start = shed_on_screen();
  const glm::vec2 end = start + glm::vec2(300, 200);
  // The ground point under the finger at the start.
  const auto ray = frontend::screen_ray(snapshot_->view().camera, start, glm::vec2(drawable));
  const float t = (-1.0f - ray.origin.y) / ray.direction.y;
  const glm::vec3 grabbed = ray.origin + t * ray.direction;

  router_->press(start);
  router_->move(start + glm::vec2(4, 0));  // not yet a drag
  router_->move(start + glm::vec2(150, 100));
  router_->move(end);
  router_->release(end);
  EXPECT_THAT(shed().events, ElementsAre("down", "drag start", "drag", "up"));
  EXPECT_FLOAT_EQ(object("/CameraRig").position().y, 0.0f);

  snapshot_->build(engine_->scene());
  const glm::vec2 now = on_screen(snapshot_->view(), grabbed, glm::vec2(drawable));
  EXPECT_NEAR(now.x, end.x, 1.0f);
  EXPECT_NEAR(now.y, end.y, 1.0f);
}

// The ground the view covers: the least and greatest x and z its corners meet the ground at.
frontend::bridge::GroundRect view_ground(const SceneSnapshot& snapshot) {
  frontend::bridge::GroundRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(drawable.x, 0), glm::vec2(drawable),
                           glm::vec2(0, drawable.y)}) {
    const auto ray = frontend::screen_ray(snapshot.view().camera, corner, glm::vec2(drawable));
    const float t = (snapshot.view().ground_height - ray.origin.y) / ray.direction.y;
    const glm::vec3 p = ray.origin + t * ray.direction;
    r.min = glm::min(r.min, glm::vec2(p.x, p.z));
    r.max = glm::max(r.max, glm::vec2(p.x, p.z));
  }
  return r;
}

TEST_F(PointerRouterTest, DragsStopWhereTheViewWouldShowGroundPastTheMap) {
  // The map: x from -2000 to 3000, z from -1500 to 2500, larger than the view.
  add_floor("Yard", {500, 0, 500}, {5000, 4000});
  struct Case {
    const char* what;
    glm::vec2 from, to;  // one swipe of the finger, in pixels
    int axis;            // 0: x, 1: z
    bool low_edge;       // the map's least x or z, else its greatest
    float edge;
  };
  // The finger drags the map: a swipe to the right brings the map's west into view.
  const Case cases[] = {
      {"swipes right: west edge", {100, 1600}, {1400, 1600}, 0, true, -2000},
      {"swipes left: east edge", {1400, 1600}, {100, 1600}, 0, false, 3000},
      {"swipes down: north edge", {100, 300}, {100, 2800}, 1, false, 2500},
      {"swipes up: south edge", {100, 2800}, {100, 300}, 1, true, -1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    object("/CameraRig").set_position({500, 0, 500});  // the view in the map's middle
    snapshot_->build(engine_->scene());
    for (int swipe = 0; swipe < 8; ++swipe) {
      router_->press(c.from);
      for (int step = 1; step <= 10; ++step) router_->move(glm::mix(c.from, c.to, step / 10.0f));
      router_->release(c.to);
      // Every other swipe within one frame: the view drawn last is then out of date.
      if (swipe % 2 == 1) snapshot_->build(engine_->scene());
    }
    snapshot_->build(engine_->scene());
    const auto seen = view_ground(*snapshot_);
    EXPECT_NEAR(c.low_edge ? seen.min[c.axis] : seen.max[c.axis], c.edge, 0.5f);
    EXPECT_FLOAT_EQ(object("/CameraRig").position().y, 0.0f);
  }
}

TEST_F(PointerRouterTest, ZoomedOutAsFarAsItGoesTheViewStaysOnTheMap) {
  add_floor("Yard", {500, 0, 500}, {5000, 4000});
  object("/CameraRig").set_position({1500, 0, 1000});  // a view framed past the north edge
  snapshot_->build(engine_->scene());
  for (int pinch = 0; pinch < 20; ++pinch) {
    router_->zoom_by(0.8f);
    snapshot_->build(engine_->scene());
  }
  const float size = engine_->main_camera()->orthographic_size;
  EXPECT_LT(size, 2000.0f) << "the map, not the limit, stops the zoom";
  const auto seen = view_ground(*snapshot_);
  EXPECT_GE(seen.min.x, -2000 - 0.5f);
  EXPECT_LE(seen.max.x, 3000 + 0.5f);
  EXPECT_GE(seen.min.y, -1500 - 0.5f);
  EXPECT_LE(seen.max.y, 2500 + 0.5f);
  EXPECT_TRUE(std::abs(seen.max.y - 2500) < 1 || std::abs(seen.max.x - 3000) < 1 ||
              std::abs(seen.min.y + 1500) < 1)
      << "as large as the map allows";
}

TEST(PanWithin, AViewOutsideTheMapMayComeBackButNotGoFurther) {
  const frontend::bridge::GroundRect map{{0, 0}, {100, 50}};
  struct Case {
    const char* what;
    glm::vec2 centre, move, moved;
  };
  const Case cases[] = {
      {"inside", {50, 25}, {10, -5}, {10, -5}},
      {"to the edge and no further", {90, 40}, {30, 30}, {10, 10}},
      {"outside, further out", {150, 25}, {20, 0}, {0, 0}},
      {"outside, back in", {150, 25}, {-80, 0}, {-80, 0}},
      {"outside, along the edge", {150, 25}, {10, 10}, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frontend::bridge::pan_within(c.centre, c.move, map), c.moved);
  }
  // A view 20 wide and 80 tall about its centre: its edge stops at the map's, and on the axis
  // where it is larger than the map it keeps the map's middle.
  const glm::vec2 low{-10, -40}, high{10, 40};
  EXPECT_EQ(frontend::bridge::pan_within({50, 25}, {60, 0}, map, low, high), glm::vec2(40, 0));
  EXPECT_EQ(frontend::bridge::pan_within({50, 25}, {0, 30}, map, low, high), glm::vec2(0, 0));
}

TEST_F(PointerRouterTest, APressThatStartsOverTheInterfaceNeverPans) {
  const glm::vec2 bar = pixel_of_design({375, 60});
  router_->press(bar);
  router_->move(bar + glm::vec2(400, 600));
  router_->release(bar + glm::vec2(400, 600));
  EXPECT_EQ(object("/CameraRig").position(), glm::vec3(0.0f));
  EXPECT_EQ(button_clicks_, 0);
}

TEST_F(PointerRouterTest, ZoomStaysWithinItsLimits) {
  auto& camera = *engine_->main_camera();
  router_->zoom_steps(1);
  EXPECT_NEAR(camera.orthographic_size, 1200 / 1.15f, 0.01f);
  router_->zoom_steps(-2);
  EXPECT_NEAR(camera.orthographic_size, 1200 * 1.15f, 0.01f);
  router_->zoom_steps(100);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 600);
  router_->zoom_by(0.01f);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 2000);
  router_->zoom_by(0.0f);  // a broken pinch changes nothing
  EXPECT_FLOAT_EQ(camera.orthographic_size, 2000);
}

TEST_F(PointerRouterTest, TheInterfaceIsLetterboxedInAWideWindow) {
  router_->set_drawable({3000, 1624});  // landscape: bars left and right
  EXPECT_FLOAT_EQ(stage_->full_screen_size().x, 750);
  EXPECT_FLOAT_EQ(stage_->full_screen_size().y, 1624);
  tap(router_->viewport().to_pixels({375, 1350}));
  EXPECT_EQ(button_clicks_, 1);
  tap({375, 1350});  // where the button would be without the bars
  EXPECT_EQ(button_clicks_, 1);
  // The room on each side, for the interface's backgrounds to reach into.
  EXPECT_EQ(stage_->spare(), (platform::ui::Vec2{(3000 - 750) / 2.0f, 0}));
  router_->set_drawable(drawable);
  EXPECT_EQ(stage_->spare(), (platform::ui::Vec2{0, 0}));
}

}  // namespace
