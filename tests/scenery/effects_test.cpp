// The decorative effects: the texture scroller and the building hammer.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/engine/builtin_components.hpp"
#include "platform/engine/scene_object.hpp"
#include "scenery/uv_scroll.hpp"
#include "tests/scenery/scenery_fixture.hpp"

namespace {

using platform::engine::Shape;

class Effects : public test::SceneryTest {};

TEST_F(Effects, TheScrollerMovesItsShapesTextureBySpeedTimesDirection) {
  Shape* shape = nullptr;
  UVScroll* scroll = nullptr;
  make("履带", {0, 0, 0}, nullptr, true, [&](SceneObject& o) {
    shape = o.add<Shape>();
    scroll = o.add<UVScroll>();
    scroll->SpeedX = 0.25f;
    scroll->SpeedY = 0.5f;
    scroll->Direction = -1;
  });
  step();  // the first frame takes the material and scrolls once
  // Speed times direction times dt: 0.25 * -1 * 0.125 = -0.03125 across and twice that along y.
  // Three more frames make it four times as much. These numbers are exact in binary, so they are
  // compared without a tolerance.
  EXPECT_EQ(shape->material.offset, glm::vec2(-0.03125f, -0.0625f));
  step(3);
  EXPECT_EQ(shape->material.offset, glm::vec2(-0.125f, -0.25f));
  EXPECT_EQ(glm::vec2(scroll->deltX, scroll->deltY), shape->material.offset);
}

// Each frame adds 0.5 * 0.125 = 0.0625, so the 18 frames in all go past 1 once.
TEST_F(Effects, TheScrollKeepsWithinOneRepeatOfThePattern) {
  Shape* shape = nullptr;
  make("水面", {0, 0, 0}, nullptr, true, [&](SceneObject& o) {
    shape = o.add<Shape>();
    o.add<UVScroll>()->SpeedY = 0.5f;
  });
  step(10);  // 0.625
  EXPECT_FLOAT_EQ(shape->material.offset.y, 0.625f);
  step(4);  // 0.875
  EXPECT_FLOAT_EQ(shape->material.offset.y, 0.875f);
  step(4);  // 1.125, one repeat on
  EXPECT_FLOAT_EQ(shape->material.offset.y, 0.125f);
}

TEST_F(Effects, AScrollerWithoutAShapeDoesNothing) {
  UVScroll* scroll = nullptr;
  make("空", {0, 0, 0}, nullptr, true, [&](SceneObject& o) {
    scroll = o.add<UVScroll>();
    scroll->SpeedX = 1;
  });
  step(4);
  // With no shape there is no material to take, and the offset does not build up despite the
  // speed.
  EXPECT_EQ(scroll->material, nullptr);
  EXPECT_EQ(scroll->deltX, 0);
}

TEST_F(Effects, TheBuildingHammerSwingsAndIsGoneFiveSecondsAfterItAppears) {
  auto& place = make("牛奶厂位置", {1000, 0, -500});
  // The reference turns false once the effect is destroyed, which is what the wait below watches.
  // `hammer` is a plain pointer and must not be used after that.
  platform::engine::ObjectRef effect = engine.instantiate("Prefab/建筑锤子特效", &place);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->position(), place.position());
  platform::engine::SceneObject* hammer = effect->descendant("锤子");
  ASSERT_NE(hammer, nullptr);

  step();  // its first frame
  // Taken after the first frame, so the five seconds are the 40 frames that follow it.
  const double appeared = now();
  const glm::vec3 raised = hammer->local_position();
  step();
  EXPECT_NE(hammer->local_position(), raised);

  ASSERT_TRUE(check_then_step_until([&] { return !effect; }, 10));
  EXPECT_DOUBLE_EQ(now() - appeared, 5);
}

}  // namespace
