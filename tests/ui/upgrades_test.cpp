// Spending: the technology panel, technology levels and unlocks, area levels and their
// reveals, and the facilities of the unlock panel.

#include <glm/glm.hpp>

#include "data/production_table.hpp"
#include "player/star_rules.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"

namespace screen_test {
namespace {

// Both technology and facility purchases report this message, and the tests compare it whole, so
// it must match the game's text to the letter.
constexpr const char* kNotEnoughMoney = "Not enough money,failed to start";

// Fixture for spending. Tests set levels straight in the record and then call select, which opens
// the area again so that the panel is redrawn from those levels before a button is checked or
// pressed.
class Upgrades : public ScreenTest {
 protected:
  void start_with(double money, const std::function<void(PlayerData&)>& prepare = {}) {
    start([&](PlayerData& r) {
      r.新手引导已完成 = true;
      r.金币(money);
      // Runs last, so it can override the tutorial flag and the money. The check is needed because
      // calling an empty std::function throws.
      if (prepare) prepare(r);
    });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    step();
  }
  Technological& tech(std::string_view name) { return *record().科技数据.find(name); }
  double price(std::string_view area, std::string_view name) {
    // The row of a level holds the price of leaving it: level 1 gives the cost of level 2, and
    // level 0 the cost of unlocking.
    return 生产配置表::通过科技等级查找(area, name, tech(name).等级)->消耗金币();
  }
  // Selects the item of the area's list that holds the technology, as a finger would.
  void select(std::string_view area, std::string_view name) {
    screen().点击类型(area);
    ASSERT_TRUE(click(name));
    ASSERT_EQ(screen()._科技名, name);
  }
  std::string message() { return find("文字动效文本")->text(); }
};

TEST_F(Upgrades, OpeningAnAreaShowsItsListWithTheFirstItemSelected) {
  start_with(300);
  screen().点击类型("生产区");
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 2);
  EXPECT_EQ(screen()._科技名, "货车容量");
  EXPECT_EQ(screen().生产区列表->selected_index(), 0);
  EXPECT_EQ(screen().区域等级文本->text(), "Lv.1");
  EXPECT_EQ(screen().科技名称->text(),
            find("生产区列表")->child("货车容量")->as<ui::Button>()->title());
  for (int i = 0; i < screen().生产区列表->item_count(); ++i) {
    auto* item = screen().生产区列表->item_at(i);
    EXPECT_EQ(item->child("等级文字")->text(), std::to_string(tech(item->name()).等级));
    // Opening an area must not add another listener to its items, or one tap would select, and
    // act, twice. The count is checked after the first opening and again after a second.
    EXPECT_EQ(item->on_click().size(), 1u) << "opened once";
  }
  screen().点击类型("生产区");
  EXPECT_EQ(screen().生产区列表->item_at(3)->on_click().size(), 1u) << "and again: one listener";
}

TEST_F(Upgrades, ShortTapOnAnAreaHotSpotOpensItsPanel) {
  start_with(0);
  auto& spot = object("/管理区热点");
  engine().pointer(engine::PointerKind::down, spot);
  // Two frames between press and release are short enough to count as a tap. The panel is checked
  // right after the release, with no further frame.
  step(2);
  engine().pointer(engine::PointerKind::up, spot);
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 3);
  EXPECT_EQ(screen()._科技名, "商品售价");
}

TEST_F(Upgrades, UnknownAreaIsStoredAndChangesNothingElse) {
  start_with(300);
  screen().点击类型("生产区");
  // Closes the panel first, so that an unknown area that wrongly opened it would be seen; c4 keeps
  // the 2 left by the production area.
  view().controller("c2")->set_selected(1);
  screen().点击类型("仓库");
  EXPECT_EQ(screen()._区域名称, "仓库");
  EXPECT_EQ(page("c2"), 1);
  EXPECT_EQ(page("c4"), 2);
}

// Tries both sides of the limit: money equal to the price buys and leaves 0, and one coin less
// buys nothing and leaves the balance as it was.
TEST_F(Upgrades, TechnologyLevelCostsItsPriceAndTooLittleMoneyBuysNothing) {
  struct Case {
    const char* what;
    double extra;  // money beyond the price
    bool buys;
  };
  for (const Case& c : {Case{"exactly the price", 0, true}, Case{"one short", -1, false}}) {
    SCOPED_TRACE(c.what);
    start_with(0);
    // The price depends on the level in the loaded record, so the game starts with no money and
    // the right sum is set afterwards.
    const double cost = price("种植区", "采集速度");
    record().金币(cost + c.extra);
    select("种植区", "采集速度");
    // Refreshes are compared as a difference, so those made while starting or opening the panel do
    // not count; a purchase adds exactly one and a refusal none.
    const std::size_t refreshes_before = world_refreshes();
    ASSERT_TRUE(click("科技升级按钮"));
    EXPECT_EQ(tech("采集速度").等级, c.buys ? 2 : 1);
    EXPECT_DOUBLE_EQ(record().金币(), c.buys ? c.extra : cost + c.extra);
    EXPECT_EQ(message() == kNotEnoughMoney, !c.buys);
    EXPECT_EQ(engine().log().captured_contains("金币不足"), !c.buys);
    if (c.buys) {
      EXPECT_EQ(screen().金币文本->text(), record().金币文本());
    }
    // The panel is redrawn at the new level, saved and the world refreshed.
    EXPECT_EQ(find("种植区列表")->child("采集速度")->child("等级文字")->text(), c.buys ? "2" : "1");
    // Level over cap: with the area at level 1 the cap is 3, so a purchase turns 1/3 into 2/3.
    EXPECT_EQ(screen().科技进度条等级->text(), c.buys ? "2/3" : "1/3");
    EXPECT_EQ(world_refreshes() - refreshes_before, c.buys ? 1u : 0u);
    engine_->shutdown();
  }
}

TEST_F(Upgrades, TechnologyAtItsCapShowsTheMaxedPictureAndNoUpgrade) {
  // Level 3 is the cap at the first area level. The panel is opened without entering the game,
  // since only its drawing matters here.
  start([](PlayerData& r) { r.科技数据.find("采集速度")->等级 = 3; });
  select("种植区", "采集速度");
  EXPECT_FALSE(screen().科技升级按钮->visible());
  EXPECT_TRUE(screen().科技满级图->visible());
  EXPECT_EQ(screen().科技进度条等级->text(), "3/3");
}

// Two gates in order: below the required area level the panel shows a lock and no button, and once
// the level is reached it offers the unlock for its price.
TEST_F(Upgrades, LockedTechnologyNeedsTheAreaLevelThenItsPrice) {
  start_with(1e9);
  select("生产区", "生产线2");
  // A locked technology is at level 0, and that row carries both the area level it needs and the
  // price of unlocking.
  const auto* row = 生产配置表::通过科技等级查找("生产区", "生产线2", 0);
  ASSERT_GT(row->区域等级限制, 1);
  EXPECT_TRUE(screen().科技未解锁图示->visible());
  EXPECT_FALSE(screen().科技解锁按钮->visible());
  EXPECT_TRUE(screen().科技描述2->visible());
  EXPECT_FALSE(screen().科技进度条->visible());
  // Called directly because the button is hidden: the method has to refuse by itself and must not
  // rely on the panel. With 1e9 coins, money cannot be the reason.
  screen().科技解锁();
  EXPECT_FALSE(tech("生产线2").解锁状态) << "below the area level nothing happens";
  EXPECT_DOUBLE_EQ(record().金币(), 1e9);

  // Exactly the required level, so the test also shows that reaching it is enough.
  tech("生产区").等级 = row->区域等级限制;
  select("生产区", "生产线2");
  EXPECT_FALSE(screen().科技未解锁图示->visible());
  ASSERT_TRUE(screen().科技解锁按钮->visible());
  EXPECT_EQ(screen().科技解锁按钮->child("num")->text(), screen_numbers::price(row->消耗金币()));
  ASSERT_TRUE(click("科技升级未解锁按钮带金币"));
  EXPECT_TRUE(tech("生产线2").解锁状态);
  EXPECT_EQ(tech("生产线2").等级, 1);
  EXPECT_DOUBLE_EQ(record().金币(), 1e9 - row->消耗金币());
  EXPECT_TRUE(screen().科技进度条->visible()) << "redrawn as unlocked";
}

// A star comes with the area level that brings every area to Lv.4, Lv.7 and Lv.10: here the
// other two areas are at the top already, so the management area's levels earn them.
TEST_F(Upgrades, AreaRisesOnlyWithEveryTechnologyAtItsCapAndEveryAreaAtALevelAddsAStar) {
  start_with(0, [](PlayerData& r) {
    for (data::Tech area : {data::Tech::种植区, data::Tech::生产区})
      r.科技数据.find(area)->等级 = GameGlobal::区域最大等级;
  });
  select("管理区", "商品售价");
  EXPECT_FALSE(screen().区域升级按钮->visible());
  // The technologies are below their caps and the button is hidden, so the direct call shows that
  // the method checks the condition itself and logs the refusal.
  screen().区域升级();
  EXPECT_TRUE(engine().log().captured_contains("区域等级不足"));
  EXPECT_EQ(tech("管理区").等级, 1);

  for (int level = 1; level < GameGlobal::区域最大等级; ++level) {
    SCOPED_TRACE(level);
    for (data::Tech t : data::techs_of(data::Tech::管理区)) {
      const auto* cap = 生产配置表::通过区域等级查找("管理区", data::name(t), level);
      // Puts each technology at its cap for the current area level, since the next level is
      // refused until all are there. A technology without a row for this level gets 0.
      tech(data::name(t)) = Technological(cap ? cap->等级上限 : 0, true);
    }
    select("管理区", "商品售价");
    ASSERT_TRUE(screen().区域升级按钮->visible());
    ASSERT_TRUE(click("区域升级按钮"));
    EXPECT_EQ(tech("管理区").等级, level + 1);
    const int reached = level + 1;
    // Each comparison adds one star: area level 6 gives 1 + 0 + 0 = 1, level 7 gives 2 and level
    // 10 gives 3.
    EXPECT_EQ(record().当前星级, (reached >= 4) + (reached >= 7) + (reached >= 10));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(screen().星级列表[i]->visible(), i < 3) << i;
  EXPECT_FALSE(screen().区域升级按钮->visible()) << "no level above the top";
}

// Three areas at the top and every facility made four stars of five; the fifth comes with the
// level that brings every technology of every area to its top.
TEST_F(Upgrades, TheLevelThatCompletesTheWholeFactoryEarnsTheFifthStarOnce) {
  start_with(1e12, [](PlayerData& r) {
    // Every facility at its top level: two for the cows and the batteries, one for each
    // decoration. Together they are worth one star.
    r.奶厂解锁牛等级 = r.晾晒场电池组等级 = 2;
    r.办公室装饰等级 = r.前台装饰等级 = r.巧克力店装饰等级 = 1;
  });
  for (data::Tech area : data::kAreas) {
    tech(data::name(area)).等级 = GameGlobal::区域最大等级;
    for (data::Tech t : data::techs_of(area)) {
      const auto* cap =
          生产配置表::通过区域等级查找(data::name(area), data::name(t), GameGlobal::区域最大等级);
      tech(data::name(t)) = Technological(cap ? cap->等级上限 : 0, true);
    }
  }
  // Takes one level off a single technology, so that one purchase completes the factory and the
  // moment of the fifth star can be seen.
  tech("商品售价").等级 -= 1;
  EXPECT_FALSE(record().工厂全部满级());
  // Three stars from the areas and one from the facilities; the missing technology level holds
  // back the fifth.
  EXPECT_EQ(player::stars_earned(record()), 4);
  select("管理区", "商品售价");
  ASSERT_TRUE(click("科技升级按钮"));
  EXPECT_TRUE(record().工厂全部满级());
  EXPECT_EQ(record().当前星级, 5);
  EXPECT_TRUE(screen().星级列表[4]->visible());
  screen().区域升级();
  EXPECT_EQ(record().当前星级, 5) << "nothing earns it twice";
}

// The player watches a reveal: the panel closes, the camera frames the plot in the free middle
// of the map, and a pop-up follows it.
TEST_F(Upgrades, PlantingLevelsTwoToFourRevealTheirPlots) {
  start_with(0);
  for (int level : {2, 3, 4}) {
    SCOPED_TRACE(level);
    const std::string n = std::to_string(level);
    // Starts one level below the target, so each round makes exactly one step up, whatever the
    // round before left behind.
    tech("种植区").等级 = level - 1;
    for (data::Tech t : data::techs_of(data::Tech::种植区))
      tech(data::name(t)).等级 = 100;  // past every cap
    select("种植区", "采集速度");
    ASSERT_TRUE(click("区域升级按钮"));
    EXPECT_EQ(page("c2"), 1) << "the panel is out of the way";
    EXPECT_EQ(engine().main_camera()->orthographic_size, 1200);
    expect_shown_at(object("/区域" + n + "升级特效").position(), UI_Game::kFreeMapCentre);
    EXPECT_TRUE(object("/区域" + n + "升级特效").active());
    // The lock goes at once, while the trees wait for the effect to end.
    EXPECT_FALSE(object("/区域" + n + "锁").active());
    // Brackets a reveal of about three seconds: at 2.9 s there are no trees and no pop-up, and at
    // 3.1 s both are there and the effect is off.
    run(2.9);
    EXPECT_FALSE(object("/区域" + n + "树").active());
    EXPECT_EQ(page("奖励"), 0);
    run(0.2);
    EXPECT_FALSE(object("/区域" + n + "升级特效").active());
    EXPECT_TRUE(object("/区域" + n + "树").active());
    EXPECT_EQ(page("奖励"), 1);
    EXPECT_EQ(view().find("奖励标题")->text(), "New plot!");
    ASSERT_TRUE(click("奖励确定按钮"));
    EXPECT_EQ(page("奖励"), 0);
  }
  // Level 5 opens nothing.
  const glm::vec3 rig = object("/摄像机架").position();
  // The area is still selected and its technologies are still past their caps, so level 5 is
  // granted. The camera staying put shows that no reveal was started.
  screen().区域升级();
  EXPECT_EQ(tech("种植区").等级, 5);
  EXPECT_EQ(object("/摄像机架").position(), rig);
}

TEST_F(Upgrades, ManagementLevelTwoBuildsTheMilkFarm) {
  start_with(0);
  for (data::Tech t : data::techs_of(data::Tech::管理区)) tech(data::name(t)).等级 = 100;
  // Names the area directly instead of opening its panel, since the upgrade works on the stored
  // name.
  screen()._区域名称 = "管理区";
  screen().区域升级();
  EXPECT_FALSE(object("/牛奶厂锁").active());
  expect_shown_at(object("/牛奶厂位置").position(), UI_Game::kFreeMapCentre);
  auto& place = object("/牛奶厂位置");
  ASSERT_EQ(place.children().size(), 1u);
  EXPECT_EQ(place.children()[0]->name(), "建筑锤子特效");
  // The hammer effect hangs under the farm's place with no offset, so it appears exactly where the
  // building will stand.
  EXPECT_EQ(place.children()[0]->local_position(), glm::vec3(0));
  // The building work lasts between 5.2 and 5.4 s; the farm must stay hidden before that and be
  // there, with its pop-up, after it.
  run(5.2);
  EXPECT_FALSE(object("/牛奶厂").active());
  run(0.2);
  EXPECT_TRUE(object("/牛奶厂").active());
  EXPECT_EQ(view().find("奖励标题")->text(), "Milk farm built!");
}

// Adds the unlock panel to the spending fixture. Each facility spot has an index, which the panel
// keeps in unlockIndex and the accept button then uses to decide what to buy.
class Facilities : public Upgrades {
 protected:
  void unlock(int index) {
    screen().显示解锁界面(index);
    // Makes sure the panel really opened, since showing it can be refused and accept would then
    // work on an earlier index.
    ASSERT_EQ(page("c2"), 9);
    ASSERT_TRUE(click("接受解锁按钮"));
  }
};

TEST_F(Facilities, PanelTextFollowsWhatIsAlreadyBought) {
  start_with(0);
  screen().显示解锁界面(1);
  EXPECT_EQ(find("解锁界面")->child("解锁描述")->text(), "You will unlock the Cows Group 1");
  EXPECT_EQ(find("解锁界面")->child("解锁标题")->text(), "Unlock");
  EXPECT_EQ(find("解锁金币")->text(), "20K");
  // One group owned moves the same spot on to the second group, with its own text and a price of
  // 40K instead of 20K.
  record().奶厂解锁牛等级 = 1;
  screen().显示解锁界面(1);
  EXPECT_EQ(find("解锁界面")->child("解锁描述")->text(), "You will unlock the Cows Group 2");
  EXPECT_EQ(find("解锁金币")->text(), "40K");
  record().晾晒场电池组等级 = 1;
  screen().显示解锁界面(4);
  EXPECT_EQ(find("解锁界面")->child("解锁描述")->text(), "Can activate the robot arm.");
  screen().显示解锁界面(7);
  EXPECT_EQ(find("解锁金币")->text(), "5M");
  // No facility has index 8: the price stays empty, yet the index is stored all the same.
  screen().显示解锁界面(8);
  EXPECT_EQ(find("解锁金币")->text(), "");
  EXPECT_EQ(screen().unlockIndex, 8);
}

TEST_F(Facilities, SpotsIgnoreATapOverTheInterfaceOrDuringTheTutorial) {
  start_with(0);
  GameGlobal::是点ui() = true;
  screen().显示解锁界面(5);
  EXPECT_EQ(screen().unlockIndex, 0);
  // The flag is shared by the whole game, so it is cleared before the second half; otherwise it
  // would go on blocking the tap and hide whether the tutorial does so.
  GameGlobal::是点ui() = false;
  record().新手引导已完成 = false;
  screen().显示解锁界面(5);
  EXPECT_EQ(screen().unlockIndex, 0);
  EXPECT_EQ(page("c2"), 1);
}

TEST_F(Facilities, AcceptBuysAtThePriceOfTheIndexOrExplainsWhyNot) {
  // Exactly the price of the first battery level, so the first purchase leaves 0 and the second
  // must fail for lack of money.
  start_with(GameGlobal::解锁电池组1金币);
  const std::size_t refreshes_before = world_refreshes();
  unlock(3);
  EXPECT_EQ(page("c2"), 1);
  EXPECT_EQ(record().晾晒场电池组等级, 1);
  EXPECT_DOUBLE_EQ(record().金币(), 0);
  EXPECT_EQ(world_refreshes() - refreshes_before, 1u);
  unlock(4);
  EXPECT_EQ(record().晾晒场电池组等级, 1);
  EXPECT_EQ(message(), kNotEnoughMoney);
  EXPECT_EQ(page("c2"), 1) << "the panel closed all the same";
}

// Each of the two cow spots (and of the two battery spots) offers the next group: the panel
// used to show one group's price while accept charged the other's.
TEST_F(Facilities, AcceptChargesThePriceThePanelShowsForTheSpotTapped) {
  struct Case {
    int index;
    std::int32_t PlayerData::*level;
    std::int32_t owned;
    const char* describe;
    std::int64_t price;
  };
  const Case cases[] = {
      {2, &PlayerData::奶厂解锁牛等级, 0, "You will unlock the Cows Group 1", GameGlobal::解锁牛1金币},
      {1, &PlayerData::奶厂解锁牛等级, 1, "You will unlock the Cows Group 2", GameGlobal::解锁牛2金币},
      {4, &PlayerData::晾晒场电池组等级, 0, "Can accelerate cocoa bean drying.",
       GameGlobal::解锁电池组1金币},
      {3, &PlayerData::晾晒场电池组等级, 1, "Can activate the robot arm.", GameGlobal::解锁电池组2金币},
  };
  start_with(1e6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "spot " << c.index << " with " << c.owned << " bought");
    // The member pointer lets one loop handle both the cow level and the battery level.
    record().*c.level = c.owned;
    const double money = record().金币();
    screen().显示解锁界面(c.index);
    EXPECT_EQ(find("解锁界面")->child("解锁描述")->text(), c.describe);
    EXPECT_EQ(find("解锁金币")->text(), screen_numbers::price(static_cast<double>(c.price)));
    ASSERT_TRUE(click("接受解锁按钮"));
    // Money runs down from case to case, so the charge is measured as the difference around this
    // one purchase.
    EXPECT_DOUBLE_EQ(money - record().金币(), static_cast<double>(c.price));
    EXPECT_EQ(record().*c.level, c.owned + 1);
  }
}

// A facility at its top level used to be sold again, and every press after the set was
// complete added a star.
TEST_F(Facilities, TopLevelIsNotSoldAgainAndTheSetEarnsOneStar) {
  start_with(1e9);
  // Set directly in the record, so the cows are at their top without having been paid for; their
  // prices are therefore absent from the sum at the end.
  record().奶厂解锁牛等级 = 2;
  unlock(1);
  EXPECT_EQ(record().奶厂解锁牛等级, 2);
  EXPECT_DOUBLE_EQ(record().金币(), 1e9);

  // Spots 3 and 4 buy the two battery levels, and 5 and 6 two of the three decorations. One piece
  // is still missing, so there is no star yet.
  for (int index : {3, 4, 5, 6}) unlock(index);
  EXPECT_EQ(record().当前星级, 0);
  unlock(7);
  EXPECT_EQ(record().当前星级, 1) << "the purchase that completes the set";
  EXPECT_TRUE(screen().星级列表[0]->visible());
  // Tries the decoration, the cows and the batteries once more at their top levels; none may
  // charge, rise or add a star.
  for (int index : {7, 1, 3}) unlock(index);
  screen().显示解锁界面("title", "describe", "coin");
  // With index 0 the panel stands for no facility, so accepting it must neither buy anything nor
  // count the complete set again.
  screen().unlockIndex = 0;
  ASSERT_TRUE(click("接受解锁按钮"));
  EXPECT_EQ(record().当前星级, 1);
  EXPECT_EQ(record().巧克力店装饰等级, 1);
  // Each price appears once in the sum, so a repeated charge on any of the later presses would
  // show in the balance.
  EXPECT_DOUBLE_EQ(record().金币(), 1e9 - GameGlobal::解锁电池组1金币 -
                                        GameGlobal::解锁电池组2金币 - GameGlobal::办公室装修 -
                                        GameGlobal::前台装修 - GameGlobal::巧克力店装修);
}

}  // namespace
}  // namespace screen_test
