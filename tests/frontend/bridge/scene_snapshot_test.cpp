// The scene as the renderer is given it: what is drawn, where, and from which camera.

#include "frontend/bridge/scene_snapshot.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene_object.hpp"
#include "tests/frontend/bridge/window_fixture.hpp"

using namespace frontend;
using frontend::bridge::SceneSnapshot;

namespace {

// Checks how a scene is turned into the plain data a renderer draws from: shape instances, labels,
// floating panels, a camera, the ground and the map's bounds. Each fixture test makes a snapshot
// over the engine's registry, calls build() on the scene and reads the result. Changes to the
// scene show up only after another build(), so tests that alter objects build again before
// looking. The last test needs no scene and checks the lookups from names to shapes and patterns.
class SceneSnapshotTest : public window_test::WindowScene {};

// Compares by component with a small tolerance, since quarter turns and normalised directions
// leave rounding errors that an exact comparison would trip over.
void expect_near(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(SceneSnapshotTest, ActiveShapesAndLabelsWithTheirWorldTransforms) {
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  const SceneView& view = snapshot.view();
  // Ground, shed, chimney and belt; the hidden object draws nothing.
  ASSERT_EQ(view.instances.size(), 4u);
  // An object is looked up by its instance's place in the view: the ground is 0, so the shed is 1,
  // and 4 is one past the last instance and gives null.
  EXPECT_EQ(snapshot.object_of(1), &object("/Shed"));
  EXPECT_EQ(snapshot.object_of(2), &object("/Shed/Chimney"));
  EXPECT_EQ(snapshot.object_of(3), &object("/Belt"));
  EXPECT_EQ(snapshot.object_of(4), nullptr);

  const ShapeInstance& chimney = view.instances[2];
  EXPECT_EQ(chimney.kind, ShapeKind::cylinder);
  EXPECT_EQ(chimney.pattern, Pattern::stripes);
  EXPECT_EQ(chimney.size, glm::vec3(40, 100, 40));
  // Turned a quarter about y, so its offset along its own z points along world +x.
  expect_near(glm::vec3(chimney.model[3]), glm::vec3(130, 250, 0));
  // With w = 0 the matrix turns the vector without moving it, which leaves the direction of the
  // local z axis alone.
  expect_near(glm::vec3(chimney.model * glm::vec4(0, 0, 1, 0)), glm::vec3(1, 0, 0));
  EXPECT_NEAR(chimney.colour.x, 0x77 / 255.0f, 1e-3f);

  // The belt runs along x: drawn turned a quarter, so its stripes run along it too.
  const ShapeInstance& belt = view.instances[3];
  // The size is in the shape's own axes: the 400 lies along local z, which the model matrix then
  // turns onto world x.
  EXPECT_EQ(belt.size, glm::vec3(60, 20, 400));
  expect_near(glm::vec3(belt.model * glm::vec4(0, 0, 1, 0)), glm::vec3(1, 0, 0));
  expect_near(glm::vec3(belt.model[3]), glm::vec3(600, 0, 0));
  EXPECT_EQ(belt.uv_tiling, glm::vec2(1, 10));

  // The hidden object carries a label as well, so a single entry shows that inactive labels are
  // skipped too.
  ASSERT_EQ(view.labels.size(), 1u);
  EXPECT_EQ(view.labels[0].text, "Cocoa");
  expect_near(view.labels[0].position, glm::vec3(0, 320, 0));
  EXPECT_TRUE(view.labels[0].billboard);

  // The lowest floor is the ground beyond it.
  EXPECT_FLOAT_EQ(view.ground_height, -1.0f);
  EXPECT_NEAR(view.ground.y, 0xbf / 255.0f, 1e-3f);
}

TEST_F(SceneSnapshotTest, PanelsFloatingInTheWorldButNotTheScreen) {
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  ASSERT_EQ(snapshot.panels().size(), 1u);
  EXPECT_EQ(snapshot.panels()[0].root, object("/Sign/Bar").get<platform::ui::UIPanel>()->root());
  EXPECT_EQ(snapshot.panels()[0].root->name(), "进度条");
  expect_near(snapshot.panels()[0].position, glm::vec3(0, 380, 0));
  // Switching off the parent is enough: the panel sits on the child "Bar", which goes with it at
  // the next build.
  object("/Sign").set_active(false);
  snapshot.build(engine_->scene());
  EXPECT_TRUE(snapshot.panels().empty());
}

TEST_F(SceneSnapshotTest, TheCameraIsTheMainCameraThroughItsRig) {
  object("/CameraRig").set_position({500, 0, 200});
  engine_->main_camera()->orthographic_size = 900;
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  const Camera& camera = snapshot.view().camera;
  // The rig's position carries over to the camera, which sits 1500 above it and 1500 back along z:
  // 200 - 1500 = -1300.
  expect_near(camera.position, glm::vec3(500, 1500, -1300));
  expect_near(camera.forward(), glm::normalize(glm::vec3(0, -1, 1)));
  EXPECT_FLOAT_EQ(camera.orthographic_size, 900);
  EXPECT_EQ(snapshot.main_camera(), engine_->main_camera());
}

TEST_F(SceneSnapshotTest, FollowsTheSceneFromFrameToFrame) {
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  object("/Hidden").set_active(true);
  object("/Shed").get<platform::engine::Shape>()->material.offset = {0.25f, 2.5f};
  object("/Sign").get<platform::engine::Label>()->text = "Chocolate";
  snapshot.build(engine_->scene());
  // The hidden object adds one shape and one label. It comes after the chimney, so the shed keeps
  // index 1, but its label comes before the sign's.
  ASSERT_EQ(snapshot.view().instances.size(), 5u);
  EXPECT_EQ(snapshot.view().instances[1].uv_offset, glm::vec2(0.25f, 2.5f));
  ASSERT_EQ(snapshot.view().labels.size(), 2u);
  EXPECT_EQ(snapshot.view().labels[0].text, "hidden");
  EXPECT_EQ(snapshot.view().labels[1].text, "Chocolate");

  // A shape's object destroyed after the build reads as gone, not as a dangling pointer.
  engine_->scene().destroy_immediate(object("/Hidden"));
  // There is no build in between, so index 3 still stands for the destroyed object; the belt had
  // moved on to 4.
  EXPECT_EQ(snapshot.object_of(3), nullptr);
}

TEST_F(SceneSnapshotTest, TheMapIsTheFloorsOverTheGroundOrElseTheGround) {
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  ASSERT_TRUE(snapshot.map_bounds());
  // The bounds are flat: the second component is world z, not height.
  EXPECT_EQ(snapshot.map_bounds()->min, glm::vec2(-3000, -3000));
  EXPECT_EQ(snapshot.map_bounds()->max, glm::vec2(3000, 3000));

  add_floor("Yard", {500, 0, 500}, {2000, 1000});
  // 400 along x and 200 along z, turned a quarter: 200 along x and 400 along z.
  add_floor("Dock", {-1000, 0, 1500}, {400, 200}, 90);
  snapshot.build(engine_->scene());
  ASSERT_TRUE(snapshot.map_bounds());
  // The yard covers x -500 to 1500 and z 0 to 1000, the turned dock x -1100 to -900 and z 1300 to
  // 1700; the map is the rectangle round both. Had the ground still counted, the minimum would be
  // -3000.
  expect_near(glm::vec3(snapshot.map_bounds()->min, 0), glm::vec3(-1100, 0, 0));
  expect_near(glm::vec3(snapshot.map_bounds()->max, 0), glm::vec3(1500, 1700, 0));

  for (const char* floor : {"/Ground", "/Yard", "/Dock"}) object(floor).set_active(false);
  snapshot.build(engine_->scene());
  EXPECT_FALSE(snapshot.map_bounds()) << "no floors, no map";
}

TEST_F(SceneSnapshotTest, ASteadySceneReusesItsBuffers) {
  // Texts longer than a string keeps in itself.
  auto& sign = *object("/Sign").get<platform::engine::Label>();
  sign.text = "The Cocoa Factory, since this morning";
  SceneSnapshot snapshot(engine_->registry());
  snapshot.build(engine_->scene());
  const ShapeInstance* instances = snapshot.view().instances.data();
  const char* text = snapshot.view().labels[0].text.data();
  // Exactly as long as the text before it, so the label's existing buffer can hold it without
  // growing.
  sign.text = "The Cocoa Factory, since this evening";
  for (int i = 0; i < 3; ++i) {
    engine_->step(1.0f / 30);
    snapshot.build(engine_->scene());
  }
  EXPECT_EQ(snapshot.view().instances.data(), instances);
  EXPECT_EQ(snapshot.view().labels[0].text.data(), text);
  // Equal addresses alone would also pass if the label were never refreshed; the new text shows
  // that the old buffer was rewritten.
  EXPECT_EQ(snapshot.view().labels[0].text, sign.text);
}

TEST(SceneSnapshotNames, KindsAndPatternsByTheEnginesNames) {
  struct KindCase {
    const char* name;
    ShapeKind kind;
  };
  // Only the first entry spells out its type, from which the list's element type is deduced. The
  // unknown "teapot" falls back to a box, so such a shape is still drawn.
  for (const KindCase& c : {KindCase{"box", ShapeKind::box},
                            {"cylinder", ShapeKind::cylinder},
                            {"sphere", ShapeKind::sphere},
                            {"capsule", ShapeKind::capsule},
                            {"cone", ShapeKind::cone},
                            {"plane", ShapeKind::plane},
                            {"teapot", ShapeKind::box}})
    EXPECT_EQ(bridge::shape_kind(c.name), c.kind) << c.name;
  struct PatternCase {
    const char* name;
    Pattern pattern;
  };
  // An unknown name such as "plaid" gives no pattern at all, rather than some default one.
  for (const PatternCase& c : {PatternCase{"", Pattern::none},
                               {"stripes", Pattern::stripes},
                               {"waves", Pattern::waves},
                               {"dashes", Pattern::dashes},
                               {"checker", Pattern::checker},
                               {"grass", Pattern::grass},
                               {"plaid", Pattern::none}})
    EXPECT_EQ(bridge::pattern(c.name), c.pattern) << c.name;
}

}  // namespace
