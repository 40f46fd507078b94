// The staff page of the technology panel: each manager's card, the hire and its levels, the
// cues of what can be bought, and the chores that a hired manager does while the game is open.

#include "player/season.hpp"
#include "player/staff.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"

namespace screen_test {
namespace {

using data::Staff;

class StaffPage : public ScreenTest {
 protected:
  // A returning player with this much money and these managers, entered, on the staff page.
  void open(double money, std::array<std::int32_t, 3> levels = {}) {
    start([&](PlayerData& r) {
      r.新手引导已完成 = true;
      r.金币(money);
    });
    GameGlobal::career().staff = levels;
    ASSERT_TRUE(click("点击进入游戏按钮"));
    ASSERT_TRUE(click("种植区按钮"));
    ASSERT_TRUE(click("员工标签按钮"));
    step();
  }
  ui::Component& card(Staff s) { return *find(data::name(s)); }
  ui::Component& part(Staff s, std::string_view name) { return *card(s).child(name); }
  ui::Button& hire_button(Staff s) {
    return *card(s).child_as<ui::Button>(std::string(data::name(s)) + "雇佣按钮");
  }
  bool hire(Staff s) { return click(std::string(data::name(s)) + "雇佣按钮"); }
  static double price(Staff s) { return *player::staff_price(GameGlobal::career(), s); }
  static std::string shown_price(Staff s) { return screen_numbers::price(price(s)); }
};

TEST_F(StaffPage, TheStaffTabShowsACardForEachManagerWithWhatItDoesAndCosts) {
  open(0);
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 4);
  EXPECT_TRUE(find("员工标签按钮")->as<ui::Button>()->selected());
  EXPECT_FALSE(find("种植区标签")->as<ui::Button>()->selected());
  for (Staff s : data::kStaff) {
    SCOPED_TRACE(data::name(s));
    EXPECT_TRUE(card(s).shown());
    EXPECT_EQ(part(s, "等级").text(), "Not hired");
    EXPECT_EQ(hire_button(s).title(), "Hire");
    EXPECT_EQ(hire_button(s).child("num")->text(), shown_price(s));
    EXPECT_FALSE(part(s, "满级文字").visible());
  }
  EXPECT_EQ(part(Staff::种植区经理, "效果").text(), "Every sale +0% → +0.5%");
  EXPECT_EQ(part(Staff::管理区经理, "效果").text(),
            "Away pays 2\u00a0h → 2\u00a0h\u00a015\u00a0min, +0% → +5%");
  // An area tab goes back to its list.
  ASSERT_TRUE(click("生产区标签"));
  EXPECT_EQ(page("c4"), 2);
  EXPECT_FALSE(find("员工标签按钮")->as<ui::Button>()->selected());
}

TEST_F(StaffPage, TheCuesFollowTheMoneyOnTheCardsAndTheTab) {
  open(0);
  const double farm = price(Staff::种植区经理);
  ASSERT_LT(farm, price(Staff::管理区经理));
  struct Case {
    double money;
    bool farm_badge, office_badge, tab_badge;
  };
  for (const Case& c : {Case{0, false, false, false}, Case{farm, true, false, true},
                        Case{price(Staff::管理区经理), true, true, true}}) {
    SCOPED_TRACE(c.money);
    record().金币(c.money);
    step();
    EXPECT_EQ(part(Staff::种植区经理, "可购买").visible(), c.farm_badge);
    EXPECT_EQ(part(Staff::管理区经理, "可购买").visible(), c.office_badge);
    EXPECT_EQ(find("员工标签按钮")->child("可购买")->visible(), c.tab_badge);
    EXPECT_EQ(hire_button(Staff::种植区经理).muted(), !c.farm_badge);
    EXPECT_EQ(hire_button(Staff::管理区经理).muted(), !c.office_badge);
  }
}

// The hire takes the price, raises the level, is saved beside the record and revealed; a
// further level says what it adds; short of money nothing changes; the top shows no button.
TEST_F(StaffPage, HiringTakesThePriceSavesTheLevelAndRevealsTheManager) {
  open(1e9);
  const double hire_price = price(Staff::种植区经理);
  ASSERT_TRUE(hire(Staff::种植区经理));
  EXPECT_DOUBLE_EQ(record().金币(), 1e9 - hire_price);
  EXPECT_EQ(GameGlobal::career().level(Staff::种植区经理), 1);
  const auto stored = engine().preferences().get(GameGlobal::kCareerKey);
  ASSERT_TRUE(stored);
  EXPECT_EQ(player::decode_career(*stored, nullptr)->level(Staff::种植区经理), 1);
  EXPECT_EQ(page("奖励"), 1);
  auto& popup = *find("奖励面板");
  EXPECT_EQ(popup.child("奖励标题")->text(), "Farm Manager hired!");
  EXPECT_EQ(popup.child_as<ui::Loader>("奖励图标")->url(), "staff_farm");
  EXPECT_EQ(popup.child("奖励描述")->text(),
            "Keeps the harvest and forklift boosts running while you play. Every sale +0.5%.");
  EXPECT_EQ(part(Staff::种植区经理, "等级").text(), "Lv.1");
  EXPECT_EQ(hire_button(Staff::种植区经理).title(), "Level up");
  EXPECT_EQ(hire_button(Staff::种植区经理).child("num")->text(), shown_price(Staff::种植区经理));
  ASSERT_TRUE(click("奖励确定按钮"));

  ASSERT_TRUE(hire(Staff::种植区经理));
  EXPECT_EQ(GameGlobal::career().level(Staff::种植区经理), 2);
  EXPECT_EQ(page("奖励"), 0) << "a level is no hire";
  EXPECT_EQ(find("文字动效文本")->text(), "Farm Manager is Lv.2: Every sale +1%");

  record().金币(0);
  ASSERT_TRUE(hire(Staff::种植区经理));
  EXPECT_EQ(GameGlobal::career().level(Staff::种植区经理), 2);
  EXPECT_EQ(find("文字动效文本")->text(), "Not enough money,failed to start");

  GameGlobal::career().staff[data::index(Staff::种植区经理)] =
      员工配置表::top_level(Staff::种植区经理);
  screen().open_staff_page();
  step();
  EXPECT_FALSE(hire_button(Staff::种植区经理).visible());
  EXPECT_TRUE(part(Staff::种植区经理, "满级文字").visible());
  EXPECT_FALSE(part(Staff::种植区经理, "可购买").visible());
}

// A boost that its manager keeps runs from the first frame in the game and starts again the
// moment it ends; the others keep their buttons. The office manager takes the investment.
TEST_F(StaffPage, HiredManagersKeepTheirBoostsRunningAndTakeTheInvestment) {
  open(0, {1, 0, 0});
  step();
  EXPECT_GT(record().采集加速比例, 1.0f);
  EXPECT_GT(record().叉车加速比例, 1.0f);
  EXPECT_FLOAT_EQ(record().货车加速比例, 1.0f);
  EXPECT_FALSE(find("采集加速显示按钮")->visible());
  ASSERT_TRUE(click("科技面板关闭按钮"));
  for (int second = 0; second < 250; ++second) {
    run(1.0);
    ASSERT_GT(record().采集加速比例, 1.0f) << "after " << second << " s";
    ASSERT_GT(record().叉车加速比例, 1.0f) << "after " << second << " s";
  }
  EXPECT_FALSE(find("采集加速显示按钮")->visible()) << "its boost runs";
  EXPECT_TRUE(shown("货车加速显示按钮"));

  ASSERT_TRUE(shown("投资显示按钮"));
  GameGlobal::career().staff[data::index(Staff::管理区经理)] = 1;
  const double earned = GameGlobal::career().earned;
  const double money = record().金币();
  step();
  const double paid = screen().boosts.投资获得金币;
  EXPECT_GT(paid, 0);
  EXPECT_NEAR(record().金币() - money, paid, 1e-6 * paid);
  EXPECT_NEAR(GameGlobal::career().earned - earned, paid, 1e-6 * paid);
  EXPECT_FALSE(find("投资显示按钮")->visible());
  EXPECT_EQ(find("文字动效文本")->text(),
            "Office Manager collected " + screen_numbers::coins(paid));
}

// Before the player is in the game, a manager does nothing: the start screen does not run the
// factory's boosts.
TEST_F(StaffPage, ManagersWaitForThePlayerToEnterTheGame) {
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  GameGlobal::career().staff = {1, 1, 1};
  run(2.0);
  EXPECT_FLOAT_EQ(record().采集加速比例, 1.0f);
  EXPECT_FLOAT_EQ(record().货车加速比例, 1.0f);
}

}  // namespace
}  // namespace screen_test
