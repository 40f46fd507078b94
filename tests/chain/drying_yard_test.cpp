// The drying yard on the real map: the drying worker's boxes, the carrier's and the robot
// arm's conveyor runs (one per open line), a run that cannot be made, the bean turner and the
// blowers' blades.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chain/factory/conveyor_run.hpp"
#include "chain/factory/shelf.hpp"
#include "chain/raw/bean_turner.hpp"
#include "chain/raw/drying_carrier.hpp"
#include "chain/raw/drying_unloading_point.hpp"
#include "chain/raw/drying_worker.hpp"
#include "chain/raw/forklift_unloading_point.hpp"
#include "chain/raw/robot_arm.hpp"
#include "platform/engine/engine.hpp"
#include "tests/chain/raw_chain_fixture.hpp"
#include "tests/support/files.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;

// Each accessor goes through world() on every call and keeps nothing, so it still reaches the
// right object after a test has replaced game_.
class DryingYard : public test::RawChainTest {
 protected:
  // The yard alone: no harvester or forklift brings anything, and the shelf worker, which
  // takes the boxes off the drying point, stands still unless a test calls it.
  void yard_only() {
    set_level(Tech::人工数量, 0);
    set_level(Tech::叉车数量, 0);
    refresh();
    world()._上架工.object()->set_active(false);
  }
  叉车卸货点& unloaded() { return *world()._叉车卸货点; }
  晾晒卸货点& drying() { return *world()._晾晒工人卸货点; }
  货架& shelf() { return *world()._货架; }
  晾晒工& worker() { return *world()._晾晒工; }
  晾晒搬运工人& carrier() { return *world()._晾晒搬运工人; }
  float to_waiting_spot() {
    return glm::distance(worker().object().position(), world()._晾晒工人等候点->position());
  }
  // The conveyor runs made since the start, by template name.
  std::vector<std::string> runs() {
    // Copies of the names, in list order; an entry whose object is already destroyed tests false
    // and is skipped.
    std::vector<std::string> names;
    for (const auto& o : GameGlobal::实例化物体())
      if (o) names.push_back(o->name());
    return names;
  }
  void open_lines(int lines) {
    set_level(Tech::生产线2, lines >= 2 ? 1 : 0);
    set_level(Tech::生产线3, lines >= 3 ? 1 : 0);
    refresh();
  }
};

TEST_F(DryingYard, OneUnloadedUnitBecomesOneBoxOnTheDryingPoint) {
  yard_only();
  unloaded().货物数量 = 1;
  ASSERT_TRUE(check_then_step_until([&] { return drying().货物数量() == 1; }, 30));
  EXPECT_EQ(unloaded().货物数量, 0);
  EXPECT_TRUE(engine().log().captured_contains("卸货完成，_晾晒工人卸货点货物数量 = 1"));
  ASSERT_TRUE(check_then_step_until(
      [&] { return worker().state == 晾晒工::State::空闲 && to_waiting_spot() < 60; }, 30))
      << "back to wait";
  // Running on after the worker is back would show a unit counted twice, as a second box.
  step_for(10);
  EXPECT_EQ(drying().货物数量(), 1);
  EXPECT_EQ(unloaded().货物数量, 0);
}

TEST_F(DryingYard, OneUnloadedUnitEndsAsOneBoxOnTheShelf) {
  yard_only();
  world()._上架工.object()->set_active(true);
  // The carrier would take the box off the shelf again, and the count could not stay at 1.
  carrier().object().set_active(false);
  unloaded().货物数量 = 1;
  ASSERT_TRUE(check_then_step_until([&] { return shelf()._货物数量 == 1; }, 60));
  EXPECT_EQ(drying().货物数量(), 0);
  EXPECT_EQ(unloaded().货物数量, 0);
  step_for(20);
  EXPECT_EQ(shelf()._货物数量, 1);
}

TEST_F(DryingYard, TheDryingWorkerGoesStraightBackWhileUnitsWait) {
  yard_only();
  unloaded().货物数量 = 3;
  // The worker has to be well away first: the next wait demands more than 60 from its first check,
  // which a worker still at the waiting spot would fail.
  ASSERT_TRUE(check_then_step_until([&] { return to_waiting_spot() > 80; }, 10));
  ASSERT_TRUE(check_then_step_until(
      [&] {
        // Checked each time the condition is evaluated, so a detour home between boxes fails even
        // if all three arrive. The wait ends with the third box, before the walk back that is
        // allowed.
        EXPECT_GT(to_waiting_spot(), 60) << "at " << engine().time() << " s";
        return drying().货物数量() == 3;
      },
      60));
  EXPECT_EQ(unloaded().货物数量, 0);
}

TEST_F(DryingYard, EachBoxTheCarrierPutsDownStartsOneRunPerOpenLine) {
  struct Case {
    int lines;
    std::vector<std::string> runs;
  };
  for (const Case& c : {Case{1, {"生产线履带1"}}, Case{2, {"生产线履带1", "生产线履带2"}},
                        Case{3, {"生产线履带1", "生产线履带2", "生产线履带3"}}}) {
    SCOPED_TRACE(c.lines);
    // Every case gets a fresh game, with the old one destroyed before the new one is made, so no
    // run or level carries over.
    game_.reset();
    game_ = test::make_game_engine();
    yard_only();
    open_lines(c.lines);
    shelf()._货物数量 = 1;
    // Stops at the first check that finds a run; the exact comparison below therefore needs the
    // runs of all open lines to appear together, in line order.
    ASSERT_TRUE(check_then_step_until([&] { return !GameGlobal::实例化物体().empty(); }, 60));
    EXPECT_EQ(runs(), c.runs);
    EXPECT_EQ(shelf()._货物数量, 0);
    EXPECT_EQ(carrier().state, 晾晒搬运工人::State::去搬货点);
    // A run leaves the list once it has delivered, so every run made is counted as it shows.
    std::vector<ObjectRef> made(GameGlobal::实例化物体());
    for (int frame = 0; frame < 20 * 30; ++frame) {
      step();
      for (const auto& o : GameGlobal::实例化物体())
        if (o && o->get<生产线履带>() && std::find(made.begin(), made.end(), o) == made.end())
          made.push_back(o);
    }
    EXPECT_EQ(made.size(), c.runs.size()) << "one box, one run per line";
  }
}

TEST_F(DryingYard, TheCarrierWaitsAtTheShelfWhileItIsEmpty) {
  yard_only();
  step_for(20);
  EXPECT_EQ(carrier().state, 晾晒搬运工人::State::等货);
  EXPECT_EQ(carrier().curAnimator.animator()->current_state(), "待机");
  EXPECT_LT(glm::distance(carrier().object().position(), carrier().搬货点->position()), 60);
}

TEST_F(DryingYard, WithTheSecondBatteryTheArmTakesTheBoxesInsteadOfTheCarrier) {
  yard_only();
  record().晾晒场电池组等级 = 2;
  open_lines(2);
  EXPECT_FALSE(carrier().object().active());
  机械臂& arm = *world()._机械臂;
  EXPECT_TRUE(arm.object().active());
  shelf()._货物数量 = 3;
  step();
  EXPECT_EQ(shelf()._货物数量, 2) << "the box is taken as the transfer starts";
  EXPECT_EQ(arm.state, 机械臂::State::工作中);
  step_for(1);
  EXPECT_EQ(shelf()._货物数量, 2) << "the next only once the arm is back";
  ASSERT_TRUE(check_then_step_until(
      [&] { return shelf()._货物数量 == 0 && arm.state == 机械臂::State::空闲; }, 20));
  // Three boxes on two lines make 6 runs. Runs leave this list once they have delivered, so the
  // count also relies on the arm finishing before the first delivery.
  EXPECT_EQ(GameGlobal::实例化物体().size(), 6u);
}

TEST_F(DryingYard, TheWorldResetDestroysTheRunsStillThere) {
  yard_only();
  shelf()._货物数量 = 1;
  ASSERT_TRUE(check_then_step_until([&] { return !GameGlobal::实例化物体().empty(); }, 60));
  // A copy of the reference, not of the list's entry alone: after the reset it tells whether the
  // object itself is gone, even though the list has been emptied.
  const ObjectRef run = GameGlobal::实例化物体().front();
  world().Init();
  step();
  EXPECT_FALSE(run);
  EXPECT_TRUE(GameGlobal::实例化物体().empty());
}

// A copy of the shipped assets without the template of line 2's conveyor run.
class MissingRunTemplate : public DryingYard {
 protected:
  MissingRunTemplate() {
    std::filesystem::copy(COCOA_ASSETS, assets_, std::filesystem::copy_options::recursive);
    // Removed from the copy only. remove() does not throw when the file is absent, so a renamed
    // template would show up as a log count of 0 in the test.
    std::filesystem::remove(assets_ / "Prefab" / "生产线履带2.json");
    game_.reset();
    test::GameBoot boot;
    boot.assets = assets_.path();
    game_ = test::make_game_engine(boot);
  }
  // The game is gone before its assets.
  ~MissingRunTemplate() override { game_.reset(); }
  // Initialised before the constructor's body copies into it. As a member of the derived class it
  // is destroyed before game_, hence the reset in the destructor.
  test::TestFolder assets_{"cocoa-chain-assets", test::FolderStart::absent};
};

TEST_F(MissingRunTemplate, ARunThatCannotBeMadeIsLoggedAndTheCarrierGoesOn) {
  yard_only();
  open_lines(2);
  shelf()._货物数量 = 2;
  // An empty shelf is not enough, as the last box may still be on its way; the carrier heading for
  // the shelf again shows it was put down. Two boxes with one failing line give the 2 log entries.
  ASSERT_TRUE(check_then_step_until(
      [&] { return shelf()._货物数量 == 0 && carrier().state == 晾晒搬运工人::State::去搬货点; },
      60));
  // Line 1's runs are made (and leave the list once delivered); line 2's fail, one line each.
  EXPECT_EQ(engine().log().captured_count("cannot make template \"Prefab/生产线履带2\""), 2u);
}

TEST_F(DryingYard, TheBeanTurnerWalksItsPathAPointEveryTenSeconds) {
  yard_only();
  auto* turner = engine().find("晾晒场翻豆工")->get<晾晒场翻豆工>();
  ASSERT_TRUE(turner);
  const auto& path = turner->翻豆工巡逻路径;
  ASSERT_GE(path.size(), 2u);
  std::vector<ObjectRef> visited;
  // 300 frames for each point and 300 more for the return to the first: a path of 4 points runs
  // 1500 frames.
  for (int frame = 0; frame < 30 * 10 * static_cast<int>(path.size() + 1); ++frame) {
    step();
    // A stop lasts many frames, so a target is noted only when it differs from the last one noted.
    if (turner->state == 晾晒场翻豆工::State::站着 && turner->target &&
        (visited.empty() || !(visited.back() == turner->target)))
      visited.push_back(turner->target);
  }
  std::vector<ObjectRef> expected(path.begin(), path.end());
  expected.push_back(path.front());
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(turner->curAnimator.animator()->current_state(), "翻可可豆");
}

TEST_F(DryingYard, ABladeTurnsTenDegreesAFrame) {
  record().晾晒场电池组等级 = 1;
  refresh();
  step();
  auto* blade = world()._电池组1->child("风机1")->child("刀片");
  const glm::vec3 before = blade->forward();
  step();
  // Rounding can push the dot product just past 1, where acos gives NaN, so it is clamped. The
  // angle has no sign: the size of the turn is checked, not its direction.
  const float turned =
      glm::degrees(std::acos(glm::clamp(glm::dot(before, blade->forward()), -1.f, 1.f)));
  EXPECT_NEAR(turned, 10.0f, 0.01f);
}

}  // namespace
