// The sale at the delivery point: what a load earns, where the money goes, the effects that
// show it, and the barrier.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chain/factory/money_effect.hpp"
#include "chain/factory/screen_hooks.hpp"
#include "chain/factory/settlement_effect.hpp"
#include "chain/factory/truck_delivery_point.hpp"
#include "player/record_json.hpp"
#include "player/season.hpp"
#include "tests/chain/chain_fixture.hpp"

namespace {

using data::Tech;
using platform::engine::SceneObject;

class Sale : public test::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    chain::ScreenHooks::sold() = [this](const chain::Sale&) { ++money_redraws_; };
    step();  // every first frame has run
  }

  货车交付点& point() { return *owner()._货车交付点; }
  // The truck arrives at the delivery point with its load; the sale runs on its next tick.
  void sell(float load) {
    put(truck(0), owner()._货车交付点.object(), State::到交货点, load);
    step();
  }
  double stored_money() {
    const auto text = engine().preferences().get(GameGlobal::kRecordKey);
    EXPECT_TRUE(text);
    std::string error;
    const auto record = player::decode_record(text.value_or(""), &error);
    EXPECT_TRUE(record) << error;
    return record ? record->金币() : -1;
  }
  template <class Effect>
  SceneObject* effect() {
    for (SceneObject* child : point().object().children())
      if (child->get<Effect>()) return child;
    return nullptr;
  }
  std::string money_text() {
    auto* money = effect<加钱特效>();
    return money ? money->get<platform::engine::Label>()->text : "(no money effect)";
  }

  int money_redraws_ = 0;
};

struct SaleCase {
  const char* name;
  float load;
  std::int32_t price_level;  // 商品售价: 5 at level 1, 5.6 at level 2
  std::int32_t milk_level;   // 牛奶巧克力: 3 at level 1
  bool double_income;
  double earned;
  const char* shown;
  friend void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.name; }
};

class SaleAmounts : public Sale, public testing::WithParamInterface<SaleCase> {};

TEST_P(SaleAmounts, TheWholePartOfTheValueIsAddedSavedAndShown) {
  const SaleCase& c = GetParam();
  set_level(Tech::商品售价, c.price_level);
  set_level(Tech::牛奶巧克力, c.milk_level);
  GameGlobal::双倍收益() = c.double_income;
  const double before = GameGlobal::当前角色().金币();

  sell(c.load);
  EXPECT_DOUBLE_EQ(GameGlobal::当前角色().金币() - before, c.earned);
  EXPECT_DOUBLE_EQ(stored_money(), before + c.earned);
  EXPECT_EQ(money_redraws_, 1);
  EXPECT_EQ(money_text(), c.shown);
  EXPECT_EQ(truck(0).当前货物量, 0);
  EXPECT_EQ(truck(0).state, State::交货完成);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SaleAmounts,
    testing::Values(SaleCase{"Whole", 12, 1, 0, false, 60, "+60"},
                    SaleCase{"FractionDropped", 7, 2, 0, false, 39, "+39"},  // 39.2
                    SaleCase{"TruncatedBeforeDoubling", 7, 2, 0, true, 78, "+78"},
                    SaleCase{"TenPointNineDoubled", 2.18f, 1, 0, true, 20, "+20"},  // 10.9
                    SaleCase{"MilkChocolateOnEveryUnit", 10, 1, 1, false, 80, "+80"},
                    SaleCase{"Thousands", 300, 1, 0, false, 1500, "+1.5k"},
                    SaleCase{"EmptyLoad", 0, 1, 0, true, 0, "+0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fame and the managers raise what a load sells for: the whole part of the raised value,
// doubled by double income; and every coin of it counts toward the fame.
TEST_F(Sale, FameAndManagersRaiseTheSaleAndItCountsTowardTheFame) {
  struct Case {
    std::int32_t fame;
    std::array<std::int32_t, 3> staff;
    bool double_income;
  };
  for (const Case& c : {Case{0, {}, false}, Case{37, {}, false}, Case{0, {5, 3, 9}, false},
                        Case{120, {25, 25, 16}, true}}) {
    SCOPED_TRACE(std::to_string(c.fame) + " fame, double " + std::to_string(c.double_income));
    GameGlobal::career().fame = c.fame;
    GameGlobal::career().staff = c.staff;
    GameGlobal::双倍收益() = c.double_income;
    const double multiplier = player::earnings_multiplier(GameGlobal::career());
    const double before = GameGlobal::当前角色().金币();
    const double earned = GameGlobal::career().earned;
    sell(12);  // 60 at the first price level
    const double paid = std::trunc(60 * multiplier) * (c.double_income ? 2 : 1);
    EXPECT_DOUBLE_EQ(GameGlobal::当前角色().金币() - before, paid);
    EXPECT_DOUBLE_EQ(GameGlobal::career().earned - earned, paid);
    step_seconds(2);
  }
}

TEST_F(Sale, TheEffectsLeaveTheTransientListOnTheirFirstFrameAndGoAway) {
  sell(12);
  SceneObject* money = effect<加钱特效>();
  SceneObject* settlement = effect<结算特效>();
  ASSERT_TRUE(money && settlement);
  const auto listed = [](SceneObject* o) {
    return std::count(GameGlobal::实例化物体().begin(), GameGlobal::实例化物体().end(), o->ref());
  };
  EXPECT_EQ(listed(money), 1);
  EXPECT_EQ(listed(settlement), 1);
  const auto money_ref = money->ref();
  const auto settlement_ref = settlement->ref();

  step();  // their first frame
  EXPECT_EQ(listed(money), 0);
  EXPECT_EQ(listed(settlement), 0);

  // The money text rises along its up axis, slowly enough to be read.
  const float height = money->position().y;
  step(6);
  EXPECT_NEAR(money->position().y - height, 加钱特效::kRise * 6 * kDt, 1e-3);

  step_seconds(1.0 - 6 * kDt + kDt);
  EXPECT_FALSE(settlement_ref) << "still there after 1 s";
  EXPECT_TRUE(money_ref) << "the money text outlasts the settlement";
  step_seconds(加钱特效::kSeconds - 1.0 - 3 * kDt);
  EXPECT_TRUE(money_ref) << "gone too soon to be read";
  step(3);
  EXPECT_FALSE(money_ref) << "still there after its time";
}

TEST_F(Sale, TheSoldTruckTakesTheReturnRoadASecondLaterAndIsBackAtItsDepot) {
  货车& t = truck(0);
  const auto depot = t.startPosition;
  sell(12);
  step_seconds(1 - kDt);
  EXPECT_EQ(t.state, State::交货完成);
  step(2);
  EXPECT_EQ(t.state, State::巡逻);
  ASSERT_TRUE(check_then_step_until([&] { return t.state != State::巡逻; }, 60));
  // Idle at the depot, or already off again if the start of the loading road fell due then.
  EXPECT_THAT(t.state, testing::AnyOf(State::空闲, State::去上货的路上));
  EXPECT_EQ(t.object().position(), depot);
  EXPECT_FALSE(point().有人交付);
}

}  // namespace
