// What the main screen shows around the rules: what the money can buy now and where, what the
// next level gives, the texts of caps and locks, the income, the coins and sounds of a sale, the
// reward pop-ups, the HUD's columns closing up, and the sound switches kept across a restart.

#include "chain/factory/screen_hooks.hpp"
#include "data/production_table.hpp"
#include "player/chain_model.hpp"
#include "player/money_ledger.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"
#include "ui/technology_values.hpp"

namespace screen_test {
namespace {

// Sets the record's money and levels, lets the screen catch up, and compares its texts, badges,
// sounds and pop-ups with values taken from the game's own tables and rules. start_with() boots a
// run whose tutorial is done and enters the game; select() then opens an area's panel and picks a
// technology in it. Tests often write to the live record after that, and a step() must follow
// before the screen shows the change. Expected figures mostly come from the production table and
// the shared formatters, so a retuned table does not break the tests. Restart tests carry
// preferences over by copying them into the fixture's kept_preferences_.
class Presentation : public ScreenTest {
 protected:
  // Prepares a returning player and enters the game. The tutorial flag and the money are set
  // before `prepare` runs, so a test can still override both.
  void start_with(double money, const std::function<void(PlayerData&)>& prepare = {}) {
    start([&](PlayerData& r) {
      r.新手引导已完成 = true;
      r.金币(money);
      if (prepare) prepare(r);
    });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    step();
  }
  // A reference into the running record, not a copy: writing to it changes the game at once, and
  // the screen follows at the next step. The name must exist, as the result of the lookup is
  // dereferenced.
  Technological& tech(std::string_view name) { return *record().科技数据.find(name); }
  // The production table's row for one level of a technology; level 0 is asked for when the
  // technology is still locked. The row must exist.
  const 生产定义& row(std::string_view area, std::string_view name, int level) {
    return *生产配置表::通过科技等级查找(area, name, level);
  }
  // The area's panel is opened first because the row can only be tapped while its list is showing,
  // so the name must belong to that area.
  void select(std::string_view area, std::string_view name) {
    screen().点击类型(area);
    ASSERT_TRUE(click(name));
    step();
  }
  ui::Component* item(std::string_view list, std::string_view name) {
    return find(list)->child(name);
  }
  bool badge_on(ui::Component* c) { return c->child("可购买")->visible(); }
  std::string text_of(std::string_view name) { return view().find(name)->text(); }
};

// Forklift Load: at a new player's start each level of it adds to the sales.
TEST_F(Presentation, CuesFollowTheMoneyOnRowsTabsTheHudAndTheBuyButton) {
  start_with(0);
  // Read from the table, so that the cases sit exactly at the edge of what the money can buy,
  // whatever the price is.
  const double price = row("种植区", "叉车容量", 1).消耗金币();
  select("种植区", "叉车容量");
  struct Case {
    double money;
    bool affordable;
  };
  // One coin short, the exact price, and far more: having exactly the price must already count as
  // enough.
  for (const Case& c : {Case{price - 1, false}, Case{price, true}, Case{price * 100, true}}) {
    SCOPED_TRACE(c.money);
    record().金币(c.money);
    // The cues are redrawn by the frame, not by the change of money.
    step();
    EXPECT_EQ(badge_on(item("种植区列表", "叉车容量")), c.affordable);
    EXPECT_EQ(badge_on(find("种植区标签")), c.affordable);
    EXPECT_EQ(badge_on(find("种植区按钮")), c.affordable);
    EXPECT_EQ(screen().科技升级按钮->muted(), !c.affordable) << "muted, its price in red";
  }
  // The cases above only ever switch the badges on; going back to nothing checks that they also
  // switch off.
  record().金币(0);
  step();
  EXPECT_FALSE(badge_on(item("种植区列表", "叉车容量")));
  EXPECT_FALSE(badge_on(find("管理区按钮")));
}

// At a new player's start the forklifts hold the chain back: a faster harvest adds nothing to
// the sales, and its row says so instead of earning a badge; what adds says by how much.
TEST_F(Presentation, ALevelThatAddsNothingNowSaysSoAndCarriesNoBadge) {
  // A million coins, so that a missing badge cannot be put down to a lack of money.
  start_with(1e6);
  // The whole test rests on the forklifts being the slowest station; if retuned tables change
  // that, it stops here instead of failing on the texts below.
  ASSERT_EQ(player::chain_pace(record()).bottleneck, player::Station::forklifts);
  select("种植区", "采集速度");
  ui::Component* harvest = item("种植区列表", "采集速度")->child("数值文字");
  EXPECT_EQ(harvest->text(), "no gain now");
  EXPECT_TRUE(harvest->muted());
  EXPECT_FALSE(badge_on(item("种植区列表", "采集速度")));
  EXPECT_EQ(text_of("科技收益文本"), "No gain now. Slowest: forklifts.");
  EXPECT_TRUE(find("科技收益文本")->muted());
  // The button's muting follows the price alone, while the badge also asks for a gain.
  EXPECT_FALSE(screen().科技升级按钮->muted()) << "it can still be bought";

  // The same money on the technology that does widen the bottleneck: badge, unmuted value and a
  // figure for the gain.
  select("种植区", "叉车容量");
  EXPECT_TRUE(badge_on(item("种植区列表", "叉车容量")));
  EXPECT_FALSE(item("种植区列表", "叉车容量")->child("数值文字")->muted());
  // The gain comes from the same rule the screen uses, so this checks that the right figure
  // reaches the text, not the figure itself. The result is dereferenced, so this technology must
  // have a next level to offer.
  const double gain = *player::next_level_gain(record(), data::Tech::叉车容量);
  EXPECT_EQ(text_of("科技收益文本"), "Adds about +" + screen_numbers::coins(gain) +
                                         "/min to sales now.");
  EXPECT_FALSE(find("科技收益文本")->muted());
}

TEST_F(Presentation, AMapAreaCarriesABadgeWhileSomethingThereCanBeBought) {
  start_with(0);
  engine::SceneObject* badge = nullptr;
  // The badge is a child of the hot spot in the scene, not a component of the interface, so it is
  // looked for among the object's children.
  for (auto* child : object("/管理区热点").children())
    if (child->name() == "可购买标记") badge = child;
  ASSERT_TRUE(badge) << "the area's hot spot has a badge";
  EXPECT_FALSE(badge->active_self());
  record().金币(1e6);
  step();
  EXPECT_TRUE(badge->active_self());
}

// Both cow spots sell the next group; its badge shows over that group's spot alone.
TEST_F(Presentation, APairOfUnlockSpotsShowsOneBadgeOverTheGroupOnSale) {
  // Reports a missing badge as a failure of its own, since the false it then returns could pass
  // for a hidden one.
  auto badge_of = [&](const char* spot) {
    for (auto* child : object(spot).children())
      if (child->name() == "可购买标记") return child->active_self();
    ADD_FAILURE() << spot << " has no badge";
    return false;
  };
  for (int owned : {0, 1}) {
    SCOPED_TRACE(owned);
    // So much money that the price cannot decide the result; only the number of groups owned does.
    // With 0 owned the first spot carries the badge, with 1 the second.
    start_with(1e12, [&](PlayerData& r) {
      r.新手引导已完成 = true;
      r.奶厂解锁牛等级 = owned;
    });
    EXPECT_EQ(badge_of("/解锁1"), owned == 0);
    EXPECT_EQ(badge_of("/解锁2"), owned == 1);
  }
}

TEST_F(Presentation, AnAreaReadyToRiseShowsItsBadgeWithoutMoney) {
  start_with(0, [](PlayerData& r) {
    // Every technology of the production area is unlocked and raised, which makes the area ready
    // to rise; the money stays at 0 to show that this badge does not wait for it. The planting
    // area is left as it was and must stay without one.
    for (data::Tech t : data::techs_of(data::Tech::生产区))
      r.科技数据.find(t)->等级 = 100, r.科技数据.find(t)->解锁状态 = true;
  });
  EXPECT_TRUE(badge_on(find("生产区按钮")));
  EXPECT_FALSE(badge_on(find("种植区按钮")));
}

TEST_F(Presentation, EachRowShowsItsValueNowAndAfterTheNextLevel) {
  start_with(0);
  auto value = [&](std::string_view list, std::string_view name) {
    return item(list, name)->child("数值文字")->text();
  };
  using tech_values::value_at;
  EXPECT_EQ(value("种植区列表", "叉车容量"),
            value_at(data::Tech::叉车容量, 1, strings()) + std::string(tech_values::kArrow) +
                value_at(data::Tech::叉车容量, 2, strings()));
  EXPECT_EQ(value("生产区列表", "生产线3"), "") << "nothing to buy: no value to show";
  // The cap depends on the area's level, here 1, so it is looked up by that and not by the
  // technology's level.
  const std::int32_t cap = 生产配置表::通过区域等级查找("种植区", "叉车容量", 1)->等级上限;
  // Written straight into the record, without buying the levels in between.
  tech("叉车容量").等级 = cap;
  step();
  EXPECT_EQ(value("种植区列表", "叉车容量"), value_at(data::Tech::叉车容量, cap, strings()))
      << "at the cap, the value alone";
  // The detail names the next level's description.
  tech("叉车容量").等级 = 1;
  // Selecting again refreshes the detail, which at level 1 must quote the table's row for level 2.
  select("种植区", "叉车容量");
  EXPECT_EQ(text_of("科技下一级描述"), "Next: " + row("种植区", "叉车容量", 2).描述);
}

// The box where the buy button stood is no button: it says how far the technology goes now and
// which area level takes it further.
TEST_F(Presentation, MaxLevelOnlyAtTheTopElseTheCapAndTheAreaLevelThatLiftsIt) {
  struct Case {
    const char* name;
    int area_level;
    bool top;
  };
  for (const Case& c : {Case{"capped below the top", 1, false}, Case{"at the top", 10, true}}) {
    SCOPED_TRACE(c.name);
    // The area's level goes into the stored record, so the run starts with it already in place.
    start_with(1e6,
               [&](PlayerData& r) { r.科技数据.find(data::Tech::种植区)->等级 = c.area_level; });
    const std::int32_t cap =
        生产配置表::通过区域等级查找("种植区", "采集速度", c.area_level)->等级上限;
    // Both cases stand at the cap of their area level. What tells them apart is whether a higher
    // area level could lift it: at 1 it could, at 10 it could not.
    tech("采集速度").等级 = cap;
    select("种植区", "采集速度");
    EXPECT_TRUE(screen().科技满级图->visible());
    EXPECT_FALSE(badge_on(item("种植区列表", "采集速度")));
    if (c.top) {
      EXPECT_EQ(text_of("满级文字"), "MAX LEVEL");
      EXPECT_EQ(text_of("科技下一级描述"), "This is its top level.");
    } else {
      EXPECT_EQ(text_of("满级文字"), fmt::format("Top for now: Lv.{}", cap));
      EXPECT_EQ(text_of("科技下一级描述"), "Raise Planting Area to Lv.2 for more levels.");
    }
    engine_->shutdown();
  }
}

TEST_F(Presentation, ALockedTechnologySaysWhichAreaLevelUnlocksIt) {
  start_with(1e6);
  select("生产区", "生产线3");
  EXPECT_TRUE(screen().科技未解锁图示->visible());
  // A locked technology is at level 0, so the row for level 0 carries the area level that unlocks
  // it.
  EXPECT_EQ(
      screen().科技未解锁图示->title(),
      fmt::format("Unlocks at Production Area Lv.{}", row("生产区", "生产线3", 0).区域等级限制));
}

TEST_F(Presentation, TabsAndHudButtonsOpenTheirAreasPanel) {
  start_with(0);
  ASSERT_TRUE(click("生产区按钮"));
  // On c2, page 5 is the upgrade panel that all areas share; c4 says whose tab is open in it, 2
  // for production and 3 for management.
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 2);
  EXPECT_TRUE(find("生产区标签")->as<ui::Button>()->selected());
  EXPECT_FALSE(find("种植区标签")->as<ui::Button>()->selected());
  ASSERT_TRUE(click("管理区标签"));
  EXPECT_EQ(page("c4"), 3);
  // Changing tabs also selects a technology of the new area, though no row was tapped.
  EXPECT_EQ(screen()._科技名, "商品售价");
}

// Five minutes of sales, so that the figure does not jump with each truck (MoneyRate's tests
// hold the window's rules).
TEST_F(Presentation, TheHudShowsTheIncomeOfTheLastFiveMinutes) {
  start_with(0);
  EXPECT_EQ(text_of("收入文本"), "") << "nothing sold yet";
  // Added to the ledger directly, so the amount and the moment are exact and no truck has to
  // arrive.
  MoneyLedger::current().sales += 2400;
  run(150);
  // 150 s are 2.5 minutes, and 2400 / 2.5 = 960.
  EXPECT_EQ(text_of("收入文本"), "+960/min") << "2400 over the 150 s since the first sale";
  // The sale is now 310 s old, past the window of 300 s, so the text is empty again and does not
  // read as a rate of zero.
  run(160);
  EXPECT_EQ(text_of("收入文本"), "") << "nothing sold in the last five minutes";
  MoneyLedger::current().sales += 24.8;
  run(150);
  // The first sale lies more than five minutes back, so the divisor is the full window: 24.8 / 5 =
  // 4.96, shown as 5. Divided by the 2.5 minutes since this sale it would have been about 10.
  EXPECT_EQ(text_of("收入文本"), "+5/min") << "over the whole five minutes, in whole coins";
}

TEST_F(Presentation, ASaleInViewSendsCoinsToTheCounterWithItsSound) {
  start_with(0);
  // Counts how many of the eight coin images are visible at this moment.
  auto coins_flying = [&] {
    int n = 0;
    for (int i = 1; i <= 8; ++i) n += find("飞金币" + std::to_string(i))->visible();
    return n;
  };
  struct Case {
    const char* name;
    glm::vec3 where;
    int page;
    bool seen;
  };
  // The camera rig's own position serves as a point sure to be on the screen; the second case
  // moves it far along z.
  const glm::vec3 in_view = object("/摄像机架").position();
  for (const Case& c : {Case{"in view", in_view, 1, true},
                        Case{"off the screen", in_view + glm::vec3(0, 0, 1e5), 1, false},
                        Case{"under a panel", in_view, 5, false}}) {
    SCOPED_TRACE(c.name);
    view().controller("c2")->set_selected(c.page);
    // Taking the sounds empties the list, so what earlier taps played is not counted with the
    // sale.
    stage().take_sounds();
    // Calls the hook itself, which puts the sale at a chosen place without running the chain.
    chain::ScreenHooks::sold()({100, c.where});
    // Six frames: long enough for coins to appear, too short for all of them to have landed.
    run(0.2);
    EXPECT_EQ(coins_flying() > 0, c.seen);
    const auto sounds = stage().take_sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sale"), c.seen ? 1 : 0);
    // Lets the flight finish, so that no coin is left over to be counted in the next case.
    run(1.5);
    EXPECT_EQ(coins_flying(), 0) << "all landed";
  }
}

TEST_F(Presentation, SoundsOfPurchasesAndRewardsFollowTheSoundSetting) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    start_with(1e6);
    // Set once the run has started, as the start applies the sound setting that was stored.
    stage().set_sound_enabled(sound);
    select("种植区", "采集速度");
    // Drops the sounds of the taps that led here, leaving only those of the two calls below.
    stage().take_sounds();
    // Called directly and not through its button, so no tap sound gets between the two that are
    // expected, in this order.
    screen().科技升级();
    screen().显示金币特效();
    const std::vector<std::string> expected = {"purchase", "reward"};
    EXPECT_EQ(stage().take_sounds(), sound ? expected : std::vector<std::string>());
    engine_->shutdown();
  }
}

// The other areas at the top: the planting area's last level brings every area to Lv.10.
TEST_F(Presentation, AStarGainedIsShownAsSuch) {
  start_with(0, [](PlayerData& r) {
    // One star is stored although two areas are already at their top level; start-up raises it to
    // 2 without a pop-up.
    r.当前星级 = 1;
    // One level short of the top, so that the single upgrade below earns the third star.
    r.科技数据.find(data::Tech::种植区)->等级 = GameGlobal::区域最大等级 - 1;
    r.科技数据.find(data::Tech::生产区)->等级 = GameGlobal::区域最大等级;
    r.科技数据.find(data::Tech::管理区)->等级 = GameGlobal::区域最大等级;
    // Levels high enough that no technology holds the area's upgrade back.
    for (data::Tech t : data::techs_of(data::Tech::种植区)) r.科技数据.find(t)->等级 = 1000;
  });
  EXPECT_EQ(record().当前星级, 2) << "caught up with the rules at start-up";
  EXPECT_EQ(page("奖励"), 0) << "the stars a run starts with are no news";
  select("种植区", "采集速度");
  ASSERT_TRUE(click("区域升级按钮"));
  EXPECT_EQ(page("奖励"), 1);
  EXPECT_EQ(text_of("奖励标题"), "You earned a star!");
  EXPECT_EQ(text_of("奖励描述"),
            "Your factory is rated 3 of 5 stars. Each star adds 10% to every sale.");
  ASSERT_TRUE(click("奖励确定按钮"));
  EXPECT_EQ(page("奖励"), 0);
}

TEST_F(Presentation, ABoostsButtonNeverMovesAndItsTimerTakesItsPlace) {
  start_with(0);
  const char* const column[] = {"视频激励显示按钮", "采集加速显示按钮", "叉车加速显示按钮",
                                "货车加速显示按钮", "投资显示按钮"};
  // The places are measured before any boost starts, to be compared one by one afterwards.
  std::vector<ui::Rect> before;
  for (const char* name : column) before.push_back(find(name)->absolute_rect());
  ASSERT_TRUE(click("采集加速显示按钮"));
  ASSERT_TRUE(click("采集加速按钮"));
  step();
  EXPECT_FALSE(find("采集加速显示按钮")->visible());
  // The hidden button is compared as well: it keeps its place in the column, which is why the ones
  // below it do not close up.
  for (std::size_t i = 0; i < std::size(column); ++i) {
    SCOPED_TRACE(column[i]);
    const ui::Rect now = find(column[i])->absolute_rect();
    EXPECT_EQ(now.y, before[i].y);
    EXPECT_EQ(now.x, before[i].x);
  }
  // Index 1 is the harvest boost, the button that has just given way to its timer.
  const ui::Rect slot = before[1];
  EXPECT_EQ(find("计时背景1")->absolute_rect().y, slot.y) << "the timer stands in its place";
  // A second tap where the button was finds the timer, which starts nothing.
  stage().set_pointer({slot.x + slot.w / 2, slot.y + slot.h / 2});
  // Only the touch target is looked up, no tap is made: the timer has to catch the finger, or it
  // would fall through to whatever lies behind.
  ASSERT_NE(stage().touch_target(), nullptr);
  EXPECT_EQ(stage().touch_target()->name(), "计时背景1");
  stage().clear_pointer();
}

TEST_F(Presentation, SoundSwitchesAreKeptAcrossARestartBesideTheRecord) {
  start_with(0);
  ASSERT_TRUE(click("设置按钮"));
  ASSERT_TRUE(click("音乐按钮"));
  ASSERT_TRUE(click("音效按钮"));
  auto& preferences = engine().preferences();
  EXPECT_EQ(preferences.get(UI_Game::kMusicKey), "off");
  EXPECT_EQ(preferences.get(UI_Game::kSoundKey), "off");
  const std::string stored = *preferences.get(GameGlobal::kRecordKey);
  EXPECT_EQ(stored.find("settings"), std::string::npos) << "the record's form stays as it was";
  // Each boot starts with an empty preference store and copies these values in, which is how the
  // restart finds them. The next start() must be the one without `prepare`, since a prepared
  // record is written after the kept values and would replace this one. The keys' data() is used
  // as a C string, so they must end in a null character.
  for (const char* key :
       {UI_Game::kMusicKey.data(), UI_Game::kSoundKey.data(), GameGlobal::kRecordKey.data()})
    kept_preferences_[key] = *preferences.get(key);
  engine_->shutdown();

  // The next run.
  start();
  EXPECT_FALSE(find("设置列表")->child("音乐按钮")->as<ui::Button>()->selected());
  EXPECT_FALSE(find("设置列表")->child("音效按钮")->as<ui::Button>()->selected());
  // The sound switch already holds on the start screen, before the game is entered.
  EXPECT_FALSE(stage().sound_enabled());
  ASSERT_TRUE(click("点击进入游戏按钮"));
  EXPECT_FALSE(object("/背景音乐").active()) << "the music stays off";
  ASSERT_TRUE(click("设置按钮"));
  ASSERT_TRUE(click("音乐按钮"));
  // Entering left the music off, so turning the switch on has to start it by itself.
  EXPECT_TRUE(object("/背景音乐").active());
  EXPECT_EQ(engine().preferences().get(UI_Game::kMusicKey), "on");
}

// The quality button steps through the choices, each kept under its own key (the record's form
// untouched) and shown in the button's title, the next run starting with the one kept.
TEST_F(Presentation, TheQualityButtonStepsThroughTheChoicesAndTheChoiceIsKept) {
  start_with(0);
  auto& preferences = engine().preferences();
  // Looks the button up at each call, because the restart further down replaces the engine and all
  // its components.
  const auto title = [&] { return find("设置列表")->child("画质按钮")->as<ui::Button>()->text(); };
  EXPECT_FALSE(preferences.get(UI_Game::kQualityKey)) << "Auto until the player chooses";
  EXPECT_EQ(title(), "Graphics: Auto");
  ASSERT_TRUE(click("设置按钮"));
  // The four choices in the order the button gives them. The fifth step shows that it goes round,
  // and leaves "high", not the default, as the choice to be kept.
  const std::pair<const char*, const char*> steps[] = {{"high", "Graphics: High"},
                                                       {"low", "Graphics: Low"},
                                                       {"battery", "Graphics: Battery Saver"},
                                                       {"auto", "Graphics: Auto"},
                                                       {"high", "Graphics: High"}};
  for (const auto& [stored, shown] : steps) {
    ASSERT_TRUE(click("画质按钮"));
    EXPECT_EQ(preferences.get(UI_Game::kQualityKey), stored);
    EXPECT_EQ(title(), shown);
  }
  EXPECT_EQ(preferences.get(GameGlobal::kRecordKey)->find("settings"), std::string::npos);
  // The record goes along with the choice, so the next run is the same player's.
  for (const char* key : {UI_Game::kQualityKey.data(), GameGlobal::kRecordKey.data()})
    kept_preferences_[key] = *preferences.get(key);
  engine_->shutdown();

  start();
  EXPECT_EQ(title(), "Graphics: High");
  // A choice this version does not know shows Auto, and the button goes on from there.
  engine().preferences().set(UI_Game::kQualityKey, "ultra");
  ASSERT_TRUE(click("点击进入游戏按钮"));
  ASSERT_TRUE(click("设置按钮"));
  ASSERT_TRUE(click("画质按钮"));
  EXPECT_EQ(engine().preferences().get(UI_Game::kQualityKey), "auto");
  EXPECT_EQ(title(), "Graphics: Auto");
}

}  // namespace
}  // namespace screen_test
