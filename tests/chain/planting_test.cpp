// The planting area on the real map: a tree's two harvests, its regrowth and its bar; the
// harvesters' cycle and plots; the collection pile and its loader.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/raw/collection_pile.hpp"
#include "chain/raw/forklift.hpp"
#include "chain/raw/harvester.hpp"
#include "chain/raw/pile_loader.hpp"
#include "chain/raw/tree.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/ui_panel.hpp"
#include "tests/chain/raw_chain_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;

bool shown(const ObjectRef& object) {
  return object && object->active_self();
}

// Which of the full, half and bare looks a tree shows.
std::vector<bool> looks(const Tree& tree) {
  // The order is full, half, bare, so a tree with one harvest left reads false, true, false.
  return {shown(tree.满状态), shown(tree.半状态), shown(tree.空状态)};
}

class Planting : public test::RawChainTest {
 protected:
  // No forklift takes from the pile, so it only grows.
  void without_forklifts() {
    set_level(Tech::叉车数量, 0);
    refresh();
  }
  堆放采集点& pile() { return *world()._堆放采集点; }
  采树工& harvester(std::size_t i) { return *world().采树工列表[i]->get<采树工>(); }
  // Searches by 序号 and does not assume that the list is in number order. It returns a reference,
  // so a number that is not found throws.
  采树工& numbered(int number) {
    for (const auto& o : world().采树工列表)
      if (o->get<采树工>()->序号 == number) return *o->get<采树工>();
    throw std::logic_error("no harvester numbered " + std::to_string(number));
  }
  std::vector<采树工*> shown_harvesters() {
    std::vector<采树工*> all;
    for (const auto& o : world().采树工列表)
      if (o->active()) all.push_back(o->get<采树工>());
    return all;
  }
};

class Trees : public Planting {
 protected:
  // The harvesters are sent away and one step is run before the test body, so each change to the
  // tree afterwards is the test's own.
  void SetUp() override {
    set_level(Tech::人工数量, 0);  // nobody harvests but the test
    refresh();
    step();
  }
  Tree& tree() { return *world().树列表_1.front(); }
};

// Takes both harvests of the tree, as two harvesters would.
void strip(Tree& t) {
  // Each harvest is a start followed by a take. The second take leaves the tree bare, which starts
  // its regrowth.
  for (int i = 0; i < 2; ++i) {
    t.开始采集();
    t.采集1次();
  }
}

TEST_F(Trees, ATreeGivesTwoHarvestsThenRegrowsAfterTheGrowthTimeBought) {
  Tree& t = tree();
  EXPECT_THAT(looks(t), testing::ElementsAre(true, false, false));
  EXPECT_TRUE(t.可采集());

  t.开始采集();
  EXPECT_FALSE(t.可采集()) << "held from the start of the harvest";
  t.采集1次();
  EXPECT_THAT(looks(t), testing::ElementsAre(false, true, false));
  EXPECT_TRUE(t.可采集());
  t.开始采集();
  t.采集1次();
  EXPECT_THAT(looks(t), testing::ElementsAre(false, false, true));
  EXPECT_FALSE(t.可采集());
  // A take from a bare tree must leave the count at 0 and not bring it to -1.
  t.采集1次();
  EXPECT_EQ(t.采集次数, 0) << "nothing left to count";

  // The growth time read when the tree went bare; each level shortens it.
  float before = 0;
  // On the first pass the tree is already bare from the harvests above. On later passes it has
  // regrown, so it is stripped again, after the new level is set because the growth time is read
  // when the tree goes bare.
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(testing::Message() << "growth time level " << level);
    set_level(Tech::生长时间, level);
    const float seconds = record().生长时间();
    EXPECT_EQ(t.重生时间(), seconds);
    if (before > 0) {
      EXPECT_LT(seconds, before);
    }
    before = seconds;
    if (level > 1) strip(t);
    // The tree is looked at one second before the growth time is up and again one second after it.
    step_for(seconds - 1);
    EXPECT_FALSE(t.可采集());
    step_for(2);
    EXPECT_THAT(looks(t), testing::ElementsAre(true, false, false));
    EXPECT_EQ(t.采集次数, 2);
    EXPECT_TRUE(t.可采集());
  }
}

// A reset used to leave the regrowth pending, and the tree then regrew twice as soon.
TEST_F(Trees, AWorldResetCancelsARegrowthUnderWay) {
  Tree& t = tree();
  const float seconds = record().生长时间();
  strip(t);
  step_for(seconds / 2);
  world().Init();
  EXPECT_EQ(t.采集次数, 2);
  strip(t);
  // With a growth time of 40 s, the reset comes at 20 s and the tree is stripped again at once. A
  // regrowth left over would end 20 s later, so at 21 s the tree must still be bare; at 41 s the
  // new regrowth is over.
  step_for(seconds / 2 + 1);
  EXPECT_EQ(t.采集次数, 0) << "the regrowth from before the reset is gone";
  step_for(seconds / 2);
  EXPECT_EQ(t.采集次数, 2);
}

TEST_F(Trees, TheBarRunsForTheHarvestTimeReadAtItsStart) {
  Tree& t = tree();
  // The time is read before the faster level is bought, so it stays the value that the running
  // harvest has to keep.
  const float harvest = record().采集速度();
  t.开始采集();
  EXPECT_EQ(t.采树进度条.max, harvest);
  EXPECT_EQ(t.采树进度条.value, 0);
  set_level(Tech::采集速度, 30);  // a faster harvest bought meanwhile
  // Half a second before the old time the harvest must still run, which it would not if the faster
  // level cut it short. A second later it must be over.
  step_for(harvest - 0.5);
  EXPECT_TRUE(t.采集中);
  EXPECT_EQ(t.采树进度条.max, harvest);
  step_for(1);
  EXPECT_FALSE(t.采集中);
  EXPECT_GE(t.采树进度条.value, harvest);
}

TEST_F(Trees, TheBarOverTheTreeShowsTheHarvestUnderWay) {
  Tree& t = tree();
  const auto* panel = t.curUIPanel->get<platform::ui::UIPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(t.curUIPanel->active_self());
  t.开始采集();
  ASSERT_TRUE(t.curUIPanel->active_self());
  const auto* bar = panel->root_as<platform::ui::ProgressBar>();
  ASSERT_TRUE(bar) << "the view's root is a progress bar";
  EXPECT_EQ(bar->max(), t.采树进度条.max);
  step_for(t.采树进度条.max / 2);
  // The bar on screen must follow the tree's own value, not merely be visible.
  EXPECT_EQ(bar->value(), t.采树进度条.value);
  EXPECT_NEAR(bar->fraction(), 0.5, 0.05);
  step_for(t.采树进度条.max / 2 + 0.1);
  EXPECT_FALSE(t.curUIPanel->active_self()) << "hidden once the harvest is over";
}

TEST_F(Trees, TheLooksSwayOnlyWhileAHarvestRuns) {
  Tree& t = tree();
  const auto sways = [](const ObjectRef& look) {
    return look->get<platform::engine::Animator>()->enabled();
  };
  EXPECT_FALSE(sways(t.满状态));
  t.开始采集();
  EXPECT_TRUE(sways(t.满状态));
  // The take also changes the look from full to half, so both the old look and the new one are
  // checked for standing still.
  t.采集1次();
  EXPECT_FALSE(sways(t.满状态));
  EXPECT_FALSE(sways(t.半状态));
}

TEST_F(Trees, AFlashShowsBesideTheLookOfTheHarvestsLeftForHalfASecond) {
  Tree& t = tree();
  t.开始采集();
  t.采集1次();
  // The captured log is cleared first, so the line looked for can only come from the flash.
  engine().log().clear_capture();
  t.duang();
  EXPECT_TRUE(engine().log().captured_contains("1111111111111111"));
  EXPECT_TRUE(shown(t.duang状态));
  EXPECT_THAT(looks(t), testing::ElementsAre(false, true, false));
  step_for(0.6);
  EXPECT_FALSE(shown(t.duang状态));
  EXPECT_THAT(looks(t), testing::ElementsAre(false, true, false));
}

TEST_F(Planting, EveryHarvesterCycleAddsExactlyOneUnitToThePile) {
  struct Case {
    int harvest_level;
    float boost;
  };
  for (const Case c : {Case{1, 1}, Case{30, 1}, Case{1, 1.75f}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.harvest_level << " boost " << c.boost);
    // Each case gets a new engine, and the old one is dropped before the next is made. The
    // harvesters and the pile must therefore be fetched after this point, as pointers into the old
    // world would dangle.
    game_.reset();
    game_ = test::make_game_engine();
    set_level(Tech::种植区, 2);  // two plots' trees
    set_level(Tech::采集速度, c.harvest_level);
    set_level(Tech::人工数量, 4);
    record().采集加速比例 = c.boost;
    // This also calls refresh(), so it has to follow the level settings above.
    without_forklifts();
    const int start = pile().累积次数;
    auto harvesters = shown_harvesters();
    ASSERT_EQ(harvesters.size(), 4u);
    std::vector<采树工::State> last(harvesters.size(), 采树工::State::空闲);
    int hand_overs = 0, harvests = 0;
    for (int frame = 0; frame < 30 * 240; ++frame) {
      step();
      for (std::size_t i = 0; i < harvesters.size(); ++i) {
        const 采树工::State now = harvesters[i]->state;
        // A hand-over is counted on the step that takes a harvester from 交货中 to 空闲, and the pile
        // must have grown by that same step, not a step later.
        if (last[i] == 采树工::State::交货中 && now == 采树工::State::空闲) ++hand_overs;
        if (last[i] == 采树工::State::采集中 && now == 采树工::State::采集完毕) ++harvests;
        last[i] = now;
      }
      ASSERT_EQ(pile().累积次数, start + hand_overs);
    }
    EXPECT_GT(hand_overs, 20);
    EXPECT_LE(hand_overs, harvests);
    // When the run stops, each of the four harvesters may still carry one harvest. With 24
    // hand-overs, 24 to 28 harvests are in order.
    EXPECT_LE(harvests, hand_overs + 4) << "every harvest is handed over";
  }
}

TEST_F(Planting, HarvestersEightAndNineWorkDifferentPlots) {
  allow_count(Tech::人工数量, 16);
  set_level(Tech::种植区, 4);
  set_level(Tech::人工数量, 16);
  without_forklifts();
  const auto in = [](const std::vector<platform::engine::Ref<Tree>>& trees, const ObjectRef& o) {
    return std::any_of(trees.begin(), trees.end(), [&](const auto& t) { return t.object() == o; });
  };
  const GameInit& g = world();
  int checked = 0;
  for (int frame = 0; frame < 30 * 120; ++frame) {
    step();
    // 8 and 9 are the numbers on either side of the split: up to 8 works plots 1 and 2, and from 9
    // on plots 3 and 4.
    for (int number : {8, 9}) {
      const 采树工& h = numbered(number);
      if (h.state != 采树工::State::去采树) continue;
      ++checked;
      const bool near = in(g.树列表_1, h.target) || in(g.树列表_2, h.target);
      const bool far = in(g.树列表_3, h.target) || in(g.树列表_4, h.target);
      ASSERT_EQ(near, h.序号 <= 8) << "harvester " << h.序号;
      ASSERT_EQ(far, h.序号 >= 9) << "harvester " << h.序号;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(Planting, HarvestersLeaveThePlotsNotYetOpenAlone) {
  set_level(Tech::人工数量, 8);
  without_forklifts();
  int plot_one = 0;
  for (int frame = 0; frame < 30 * 200; ++frame) {
    step();
    for (std::size_t i = 0; i < 8; ++i) {
      const 采树工& h = harvester(i);
      if (h.state != 采树工::State::去采树 || !h.target) continue;
      // A hidden tree has its harvests too, so the count alone would not keep a harvester away
      // from a closed plot.
      ASSERT_TRUE(h.target->active()) << "harvester " << h.序号 << " heads for a hidden tree";
      ++plot_one;
    }
  }
  EXPECT_GT(plot_one, 0);
  for (const auto& t : world().树列表_1) EXPECT_LT(t->采集次数, 2) << "plot 1 is worked";
}

TEST_F(Planting, OfTwoHarvestersHeadingForOneTreeTheFirstThereHarvests) {
  set_level(Tech::人工数量, 2);
  without_forklifts();
  step();
  // One tree left to harvest.
  for (const auto* list : {&world().树列表_1, &world().树列表_2})
    for (const auto& t : *list) t->采集次数 = 0;
  Tree& last = *world().树列表_1.back();
  // The counts are written directly, which leaves exactly one harvest in both plots, so both
  // harvesters must choose this tree.
  last.采集次数 = 1;
  const auto both_in = [&](采树工::State state) {
    return harvester(0).state == state && harvester(1).state == state;
  };
  // A tree is held only from the start of a harvest, not while someone is on the way, so two can
  // head for the same one.
  ASSERT_TRUE(check_then_step_until([&] { return both_in(采树工::State::去采树); }, 2));
  ASSERT_TRUE(check_then_step_until([&] { return last.占用中; }, 60));
  const auto harvesting = [&](std::size_t i) {
    return harvester(i).state == 采树工::State::采集中;
  };
  // The two values must differ, which means that exactly one of the two is harvesting.
  EXPECT_NE(harvesting(0), harvesting(1));
  ASSERT_TRUE(check_then_step_until([&] { return both_in(采树工::State::空闲); }, 60))
      << "the one that came second went back to looking";
  step_for(30);
  EXPECT_EQ(last.采集次数, 0);
  // The pile starts with 4, so one harvest makes 5. Had both harvested the tree, it would be 6.
  EXPECT_EQ(pile().累积次数, 5) << "one harvest, one unit";
}

TEST_F(Planting, AHarvesterWithNoRipeTreeWaitsOnItsRestSpotAndLeavesWhenOneRipens) {
  set_level(Tech::人工数量, 1);
  without_forklifts();
  step();
  for (const auto& t : world().树列表_1) t->采集次数 = 0;
  采树工& h = harvester(0);
  const auto spot = h.休息点->position();
  // The harvester is moved to the pile first. Left on its rest spot, it would pass the check below
  // without having walked back.
  h.object().set_position(pile().object().position());
  ASSERT_TRUE(check_then_step_until(
      [&] {
        return h.state == 采树工::State::空闲 && glm::distance(h.object().position(), spot) < 20;
      },
      60))
      << "not in the crowd at the pile";
  step_for(5);
  EXPECT_EQ(h.state, 采树工::State::空闲);
  EXPECT_LT(glm::distance(h.object().position(), spot), 20) << "it stays on its spot";

  Tree& ripe = *world().树列表_1.back();
  ripe.采集次数 = 2;
  // The limit of just over a second leaves room for a harvester that looks for a ripe tree about
  // once a second.
  ASSERT_TRUE(check_then_step_until([&] { return h.state == 采树工::State::去采树; }, 1.1));
  EXPECT_EQ(h.target.get(), &ripe.object());
}

TEST_F(Planting, TheLoaderLoadsOnlyWhenThePileHasUnitsAndAForkliftStandsAtTheFront) {
  set_level(Tech::人工数量, 0);
  refresh();
  pile().累积次数 = 0;
  叉车& forklift = *world().叉车列表.front()->get<叉车>();
  ASSERT_TRUE(check_then_step_until(
      [&] { return forklift.state == GameGlobal::叉车状态::排队等待装货; }, 30));
  堆放点上货工& loader = *world()._堆放点上货工;
  // The forklift stands at the front but the pile is empty, so only the missing units can be
  // holding the loader back.
  step_for(5);
  EXPECT_EQ(loader.state, 堆放点上货工::State::空闲);
  EXPECT_EQ(forklift.装货次数, 0);
  EXPECT_EQ(pile().累积次数, 0);

  // Hands over one unit as a harvester would, which is now all that the loader needs.
  pile().交货完毕();
  ASSERT_TRUE(
      check_then_step_until([&] { return loader.state == 堆放点上货工::State::搬运中; }, 1.1));
  ASSERT_TRUE(check_then_step_until([&] { return forklift.装货次数 == 1; }, 5));
  // The longer wait shows that the loader does not load the same unit twice, and that a forklift
  // with one of its two units keeps waiting and does not drive off.
  step_for(10);
  EXPECT_EQ(pile().累积次数, 0);
  EXPECT_EQ(forklift.装货次数, 1) << "one unit, one load";
  EXPECT_EQ(forklift.state, GameGlobal::叉车状态::排队等待装货);
}

}  // namespace
