// The scene check: the shipped scene passes; each kind of fault is named with its field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/world/world_fixture.hpp"
#include "world/world_check.hpp"

namespace {

using testing::HasSubstr;

// Runs the scene check on a freshly booted game, first untouched and then with damage done to the
// owner's public fields or to the scene. A boot for each test keeps the damage of one from
// reaching the next.
class WorldCheck : public test::WorldTest {
 protected:
  void SetUp() override { boot(); }
};

TEST_F(WorldCheck, TheShippedSceneHasNoProblem) {
  EXPECT_THAT(world::check_world(engine(), engine().scene().roots()), testing::IsEmpty());
}

TEST_F(WorldCheck, EachFaultIsReportedWithItsField) {
  GameInit& g = owner();
  g.生产线列表.pop_back();
  g._货架 = {};
  // Appends an empty reference behind the eight trees already there, hence index 8 in the message.
  g.树列表_1.emplace_back();
  g.关界面音效.clear();
  g.建筑锤子特效.path = "Prefab/没有这个";
  g.采树工列表.resize(4);  // fewer than the table's top count
  // This object exists but carries no 采树工, so it is reported itself and also left out of the
  // count: four entries, 3 harvesters.
  g.采树工列表.front() = g._堆放采集点.object();
  g.叉车列表.resize(3);
  const auto problems = world::check_world(engine(), engine().scene().roots());
  // Exactly these eight problems in whatever order; a further message, such as a follow-on from
  // one of the faults, fails the test.
  EXPECT_THAT(problems, testing::UnorderedElementsAre(
                            HasSubstr("生产线列表 holds 1, the world refresh needs 2"),
                            HasSubstr("_货架 is not set"), HasSubstr("树列表_1[8] is not set"),
                            HasSubstr("关界面音效 is not set"),
                            HasSubstr("建筑锤子特效: no resource \"Prefab/没有这个\""),
                            HasSubstr("采树工列表[0] (/种植区/堆放采集点) has no 采树工"),
                            HasSubstr("采树工列表 holds 3 采树工, but 人工数量 at level"),
                            HasSubstr("叉车列表 holds 3 叉车, but 叉车数量 at level")));
  for (const auto& p : problems) EXPECT_THAT(p, testing::StartsWith("GameInit (/GameInit): "));
}

TEST_F(WorldCheck, TheGameNeedsExactlyOneOwner) {
  auto* second = engine().scene().create("第二个", nullptr, false);
  second->add<GameInit>();
  // The count is the sole message expected, even though none of the second object's fields were
  // filled in here.
  EXPECT_THAT(
      world::check_world(engine(), engine().scene().roots()),
      testing::ElementsAre("the scene holds 2 GameInit objects; the game needs exactly one"));
}

}  // namespace
