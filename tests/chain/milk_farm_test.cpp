// The milk farm on the real map: the cows and signs of each cow level, and the tanker's loop.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "chain/raw/milk_farm.hpp"
#include "chain/raw/milk_tanker.hpp"
#include "tests/chain/raw_chain_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::ObjectRef;

// A missing object counts as not shown, so a check for hidden also passes on an empty reference.
bool shown(const ObjectRef& o) {
  return o && o->active_self();
}
// With value false every object must be hidden, which is stricter than not all being shown. An
// empty list passes either way.
bool all_shown(const std::vector<ObjectRef>& list, bool value) {
  for (const auto& o : list)
    if (shown(o) != value) return false;
  return true;
}

class MilkFarm : public test::RawChainTest {
 protected:
  void SetUp() override {
    set_level(Tech::管理区, 2);
    refresh();
  }
  奶场& farm() { return *world()._牛奶厂; }
  奶罐车& tanker() { return *engine().find("奶罐车")->get<奶罐车>(); }
};

TEST_F(MilkFarm, TheFarmShowsTheCowsBoughtAndTheSignsOfTheRest) {
  struct Case {
    int level;
    bool sign_1, sign_2, cows_1, cows_2, pipe;
  };
  // The levels must rise in this order: the pipe stays once laid, so a case after level 2 could no
  // longer expect it to be absent.
  for (const Case c :
       {Case{0, true, true, false, false, false}, Case{1, false, true, true, false, false},
        Case{2, false, false, true, true, true}}) {
    SCOPED_TRACE(c.level);
    record().奶厂解锁牛等级 = c.level;
    refresh();
    EXPECT_EQ(shown(farm()._unlockOne), c.sign_1);
    EXPECT_EQ(shown(farm()._unlockTwo), c.sign_2);
    EXPECT_TRUE(all_shown(farm().cowsOne, c.cows_1));
    EXPECT_TRUE(all_shown(farm().cowsTwo, c.cows_2));
    EXPECT_EQ(shown(farm()._奶厂管道), c.pipe);
  }
  // Going from level 2 back to 0 brings the signs back and hides the cows, but leaves the pipe.
  record().奶厂解锁牛等级 = 0;
  refresh();
  EXPECT_TRUE(shown(farm()._unlockOne));
  EXPECT_TRUE(all_shown(farm().cowsTwo, false));
  EXPECT_TRUE(shown(farm()._奶厂管道)) << "once laid the pipe stays";
}

TEST_F(MilkFarm, OneGroupShowsAtOnceWithoutItsSign) {
  // Only the second group's sign goes. The first group's sign stays, so the call does not act on
  // the groups below the one asked for.
  farm().ShowCows(2);
  EXPECT_FALSE(shown(farm()._unlockTwo));
  EXPECT_TRUE(all_shown(farm().cowsTwo, true));
  EXPECT_TRUE(shown(farm()._unlockOne));
}

TEST_F(MilkFarm, TheTankerDrivesOutRestsDrivesBackAndRestsAgain) {
  奶罐车& t = tanker();
  using State = 奶罐车::State;
  std::vector<State> states;
  std::vector<double> entered;
  std::vector<bool> smoking;
  for (int frame = 0; frame < 30 * 120; ++frame) {
    step();
    // A state is noted on the step it is first seen. The ninth change ends the loop before the
    // smoke is read again, so the eighth entry keeps the value from its own last step.
    if (states.empty() || states.back() != t.state) {
      if (states.size() == 8) break;
      states.push_back(t.state);
      entered.push_back(engine().time());
      smoking.push_back(false);
    }
    smoking.back() = shown(t.smoke);  // as the state is left
  }
  EXPECT_THAT(states,
              testing::ElementsAre(State::送奶路上, State::到了搅拌机, State::卸奶, State::出发返回,
                                   State::返回路上, State::回到奶厂, State::装奶, State::出发送奶));
  // Smoking while it drives (and on the frame it arrives), not while it rests.
  EXPECT_THAT(smoking, testing::ElementsAre(true, true, false, false, true, true, false, false));
  // A state lasts from its own entry to the next one: entry 2 is the unloading and entry 6 the
  // loading, so these differences are the two rests.
  EXPECT_NEAR(entered[3] - entered[2], 5, 0.05) << "rests 5 s at the mixer";
  EXPECT_NEAR(entered[7] - entered[6], 5, 0.05) << "rests 5 s at the farm";
  step();
  EXPECT_EQ(t.target.size(), world()._奶罐车送奶路径.size()) << "each leg from its first point";
  const auto end = world()._奶罐返回路径.back()->position();
  // The return route ends by the farm, so being within 60 of its last point shows that the tanker
  // sets out from there and not from the mixer.
  EXPECT_LT(glm::distance(t.object().position(), end), 60) << "starts each loop from the farm";
}

}  // namespace
