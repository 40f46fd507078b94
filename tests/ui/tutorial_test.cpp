// The tutorial: its step buttons in the order the layout offers them, and its end.

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <string>

#include "chain/factory/screen_hooks.hpp"
#include "data/production_table.hpp"
#include "screen_fixture.hpp"

namespace screen_test {
namespace {

// Fixture for a player who has not done the tutorial. Two page numbers matter: page("引导") tells
// whether the tutorial is open, and c1() which of its pages is showing.
class Tutorial : public ScreenTest {
 protected:
  // Leaves the tutorial flag unset, so entering the game has to open the tutorial; the assertion
  // stops a test that would otherwise click steps that are not there.
  void start_new(double money = 300) {
    start([&](PlayerData& r) { r.金币(money); });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    ASSERT_EQ(page("引导"), 1);
  }
  int level(std::string_view tech) { return record().科技数据.find(tech)->等级; }
  // Price of going from level 1 to level 2, which is held in the row of level 1.
  double first_price(std::string_view area, std::string_view tech) {
    return 生产配置表::通过科技等级查找(area, tech, 1)->消耗金币();
  }
  // The tutorial's own controller.
  int c1() { return UI_引导::Ptr()->pages->selected(); }
};

// Plays the whole tutorial once. Pages run one ahead of the steps at first (第二步 leads to page 3),
// while index counts the steps done. The last step goes to page 16, where the truck drives, and
// only the end of that drive leads to page 15 with the closing button.
TEST_F(Tutorial, StepButtonsBuyOneLevelInEachAreaAndTheEndIsSaved) {
  start_new();
  const double cost = first_price("种植区", "叉车容量") + first_price("生产区", "生产线1") +
                      first_price("管理区", "商品售价");
  // The default 300 coins must cover all three purchases, or a later step would fail for lack of
  // money and not for a fault in the tutorial.
  ASSERT_LE(cost, 300);
  struct Step {
    const char* button;
    int page_after;
  };
  auto& rig = object("/摄像机架");
  for (const Step& s : {Step{"引导开始按钮", 1}, Step{"第一步", 2}, Step{"第二步", 3}}) {
    ASSERT_TRUE(click(s.button)) << s.button;
    EXPECT_EQ(c1(), s.page_after);
  }
  EXPECT_EQ(rig.position(), GameGlobal::摄像机种植区位置);
  EXPECT_EQ(engine().main_camera()->orthographic_size, 1200);
  ASSERT_TRUE(click("第三步"));
  EXPECT_EQ(page("c2"), 5);
  EXPECT_EQ(page("c4"), 1);
  EXPECT_EQ(screen()._科技名, "叉车容量") << "the panel opens on what step 4 buys";
  // Moves the selection to 采集速度, so the levels checked below prove that the step picks its own
  // technology: 叉车容量 goes to 2 and 采集速度 stays at 1.
  screen().press_item(*screen().种植区列表, 0);  // whatever the panel shows, step 4 takes item 2
  ASSERT_TRUE(click("第四步"));
  EXPECT_EQ(level("叉车容量"), 2);
  EXPECT_EQ(level("采集速度"), 1);
  ASSERT_TRUE(click("第五步"));
  EXPECT_EQ(page("c2"), 1);
  EXPECT_EQ(UI_引导::Ptr()->index, 5);
  for (const char* button : {"第六步", "第七步"}) ASSERT_TRUE(click(button)) << button;
  EXPECT_EQ(rig.position(), GameGlobal::摄像机生产区位置);
  ASSERT_TRUE(click("第八步"));
  EXPECT_EQ(page("c4"), 2);
  screen().press_item(*screen().生产区列表, 0);  // whatever the panel shows, step 9 takes item 2
  ASSERT_TRUE(click("第九步"));
  EXPECT_EQ(level("生产线1"), 2);
  EXPECT_EQ(level("货车容量"), 1);
  ASSERT_TRUE(click("第十步"));
  EXPECT_EQ(rig.position(), GameGlobal::摄像机管理区位置);
  EXPECT_EQ(UI_引导::Ptr()->index, 10);
  for (const char* button : {"第十一步", "第十二步", "第十三步"})
    ASSERT_TRUE(click(button)) << button;
  EXPECT_EQ(level("商品售价"), 2);
  ASSERT_TRUE(click("第十四步"));
  EXPECT_EQ(page("c2"), 1);
  EXPECT_EQ(rig.position(), GameGlobal::摄像机货车交付点位置);
  EXPECT_EQ(c1(), 16);

  UI_引导::Ptr()->动画结束();  // what the demonstration truck calls at its end
  EXPECT_EQ(c1(), 15);
  ASSERT_TRUE(click("结束按钮"));
  EXPECT_TRUE(record().新手引导已完成);
  EXPECT_EQ(page("引导"), 0);
  // Exactly the three first prices are gone, so no step bought twice or charged for something
  // else.
  EXPECT_DOUBLE_EQ(record().金币(), 300 - cost);
  const auto stored = engine().preferences().get(GameGlobal::kRecordKey);
  ASSERT_TRUE(stored);
  // Searches the raw stored text, which proves that the end of the tutorial was saved and not just
  // set in memory.
  EXPECT_NE(stored->find("\"新手引导已完成\":true"), std::string::npos) << *stored;
}

TEST_F(Tutorial, TheRingAnswersATapAsItsStepsButtonDoes) {
  start_new();
  for (const char* button : {"引导开始按钮", "第一步", "第二步"}) ASSERT_TRUE(click(button));
  ASSERT_EQ(c1(), 3);
  // A finger on the ring's edge, away from the Open button in its middle.
  ui::Component* ring = UI_引导::Ptr()->_mainView->child("引导圈");
  const ui::Rect r = ring->absolute_rect();
  const ui::Rect open = UI_引导::Ptr()->_mainView->child("第三步")->absolute_rect();
  // Halfway across the ring and 30 units below its top. The next check keeps the point off the
  // button itself, since a tap there would pass without the ring doing anything.
  const ui::Vec2 edge{r.x + r.w / 2, r.y + 30};
  ASSERT_FALSE(open.contains(edge));
  stage().pointer_down(edge);
  stage().pointer_up(edge);
  stage().clear_pointer();
  EXPECT_EQ(page("c2"), 5) << "the area's panel, as Open shows it";
  EXPECT_EQ(c1(), 4);
}

// The page after a purchase says what came of it, in the words of the level's own description;
// no floating message covers it.
TEST_F(Tutorial, PurchaseStepSaysWhatItBoughtOrWhyNothing) {
  struct Case {
    const char* name;
    double money;
    int level_before;
    int level_after;
    std::string first_words;
  };
  // The cap of forklift load at the first area level and the description of its second level,
  // from the shipped table.
  start();
  // This first session is there to load the tables. The cap and the description have to be read
  // before the case list, which uses both.
  const std::int32_t cap = 生产配置表::通过区域等级查找("种植区", "叉车容量", 1)->等级上限;
  const std::string bought = "Well done! Forklift Load is Lv.2 now. " +
                             生产配置表::通过科技等级查找("种植区", "叉车容量", 2)->描述 + ".";
  engine_->shutdown();
  for (const Case& c :
       {Case{"bought", 300, 1, 2, bought},
        Case{"short of money", 0, 1, 1, "There is not enough money for Forklift Load yet"},
        // A tutorial resumed after a restart, its first purchase already made up to the cap.
        Case{"at its cap", 1e6, cap, cap, "Forklift Load is already at its cap"}}) {
    SCOPED_TRACE(c.name);
    start([&](PlayerData& r) {
      r.金币(c.money);
      r.科技数据.find("叉车容量")->等级 = c.level_before;
    });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    for (const char* button : {"引导开始按钮", "第一步", "第二步", "第三步"})
      ASSERT_TRUE(click(button)) << button;
    // At the cap there is nothing left to buy, so the step's button must show an empty price.
    const bool at_cap = c.level_before >= cap;
    EXPECT_EQ(view().find("第四步")->child("num")->text(),
              at_cap ? "" : screen().当前科技数据->消耗金币文本())
        << "the step shows the price of what it buys";
    ASSERT_TRUE(click("第四步"));
    EXPECT_EQ(level("叉车容量"), c.level_after);
    EXPECT_EQ(c1(), 5);
    // Compares only the opening words; the page may go on with further text.
    EXPECT_TRUE(view().find("引导文字5")->text().starts_with(c.first_words))
        << view().find("引导文字5")->text();
    EXPECT_EQ(find("文字动效文本")->text(), "");
    engine_->shutdown();
  }
}

TEST_F(Tutorial, StepNineSaysWhatItRaisesAndShowsItsPrice) {
  start_new();
  for (const char* button : {"引导开始按钮", "第一步", "第二步", "第三步", "第四步", "第五步",
                             "第六步", "第七步", "第八步"})
    ASSERT_TRUE(click(button)) << button;
  EXPECT_EQ(screen()._科技名, "生产线1") << "the panel opens on what the step buys";
  // The line is still at level 1 when the page opens, so the row of level 1 holds the price to
  // show.
  EXPECT_EQ(view().find("第九步")->child("num")->text(),
            生产配置表::通过科技等级查找("生产区", "生产线1", 1)->消耗金币文本());
  EXPECT_NE(view().find("引导文字9")->text().find("Production Line 1"), std::string::npos);
}

TEST_F(Tutorial, TheDemonstrationSaleLeadsToTheLastPageAndTheEndShowsTheFactory) {
  start_new();
  auto& rig = object("/摄像机架");
  // The view on entering, kept because closing the tutorial has to bring the camera back to it.
  const glm::vec3 start_view = rig.position();
  screen().move_camera(GameGlobal::摄像机货车交付点位置);
  // Jumps straight to the page of the driving truck, which saves playing the fourteen steps before
  // it.
  view().find("n520")->controller("c1")->set_selected(16);  // the truck on its way
  // The first pair of parentheses fetches the hook and the second calls it, standing in for the
  // sale by the truck.
  chain::ScreenHooks::demo_truck_sold()();
  // Stops 0.2 s short of the delay, where page 16 must still show; the next 0.3 s pass the delay
  // by 0.1 s.
  run(UI_引导::kAfterDemonstrationSale - 0.2);
  EXPECT_EQ(c1(), 16);
  run(0.3);
  EXPECT_EQ(c1(), UI_引导::kEndPage);
  ASSERT_TRUE(click("结束按钮"));
  EXPECT_EQ(rig.position(), start_view);
}

// The end of the animation does not depend on the step reached: called on page 1, it still goes to
// the last page.
TEST_F(Tutorial, AnimationEndShowsTheLastPageFromAnyStep) {
  start_new();
  ASSERT_TRUE(click("引导开始按钮"));
  UI_引导::Ptr()->动画结束();
  EXPECT_EQ(c1(), UI_引导::kEndPage);
}

TEST_F(Tutorial, DoneTutorialIsKeptClosed) {
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  // Opens the tutorial by force; one frame is enough for the game to close it again.
  view().controller("引导")->set_selected(1);
  step();
  EXPECT_EQ(page("引导"), 0);
}

}  // namespace
}  // namespace screen_test
