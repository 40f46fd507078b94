#include "platform/ui/stage.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/text_field.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using namespace platform::ui;

namespace {

class StageTest : public ui_test::RealPackage {
 protected:
  void SetUp() override {
    RealPackage::SetUp();
    c2().set_selected(1);  // the main HUD
  }
  Vec2 centre_of(std::string_view name) { return get(name)->absolute_rect().centre(); }
};

TEST_F(StageTest, TouchTargetFollowsThePointer) {
  EXPECT_EQ(stage_->touch_target(), nullptr);  // no pointer yet
  stage_->set_pointer(centre_of("设置按钮"));
  ASSERT_NE(stage_->touch_target(), nullptr);
  EXPECT_EQ(stage_->touch_target()->name(), "设置按钮");
  // Texts and images take no touches: over the money the named top bar is the target.
  stage_->set_pointer(centre_of("金币文本"));
  EXPECT_EQ(stage_->touch_target()->name(), "顶栏背景");
  // The open map between the HUD's buttons is empty screen.
  stage_->set_pointer({375, 1000});
  EXPECT_EQ(stage_->touch_target(), nullptr);
  stage_->clear_pointer();
  EXPECT_EQ(stage_->touch_target(), nullptr);
}

TEST_F(StageTest, HiddenComponentsAreNoTouchTarget) {
  Vec2 at = centre_of("设置按钮");
  c2().set_selected(5);  // the settings button shows on the main HUD only
  stage_->set_pointer(at);
  ASSERT_NE(stage_->touch_target(), nullptr);
  EXPECT_EQ(stage_->touch_target()->name(), "顶栏背景");
  c2().set_selected(1);
  get("设置按钮")->set_visible(false);
  EXPECT_EQ(stage_->touch_target()->name(), "顶栏背景");
}

TEST_F(StageTest, VisibilityFollowsControllerPages) {
  struct Case {
    int page;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {
      {0, "点击进入游戏按钮", "金币文本"},     {1, "设置按钮", "科技名称"},
      {2, "离线收益按钮", "设置按钮"},         {5, "科技升级按钮", "投资按钮"},
      {9, "接受解锁按钮", "点击进入游戏按钮"},
  };
  for (const Case& c : cases) {
    c2().set_selected(c.page);
    EXPECT_TRUE(get(c.shown)->shown()) << c.page << " " << c.shown;
    EXPECT_FALSE(get(c.hidden)->shown()) << c.page << " " << c.hidden;
  }
  // A list shows on its own page of c4, inside page 5 of c2.
  c2().set_selected(5);
  main().controller("c4")->set_selected(2);
  EXPECT_TRUE(get("生产区列表")->shown());
  EXPECT_FALSE(get("种植区列表")->shown());
  // The tutorial's own controller inside it.
  Component* tutorial = get("n520");
  EXPECT_FALSE(tutorial->child("第二步")->shown());
  main().controller("引导")->set_selected(1);
  tutorial->controller("c1")->set_selected(2);
  EXPECT_TRUE(tutorial->child("第二步")->shown());
  EXPECT_FALSE(tutorial->child("第三步")->shown());
}

TEST_F(StageTest, ClickSwitchesTheLayoutsPagesThenCallsTheListeners) {
  c2().set_selected(0);
  int page_seen = -1;
  get("点击进入游戏按钮")->on_click().add([&](EventContext&) { page_seen = c2().selected(); });
  ASSERT_TRUE(stage_->click("点击进入游戏按钮"));
  EXPECT_EQ(c2().selected(), 1);
  EXPECT_EQ(page_seen, 1);
  // A button that switches two controllers: the speed-boost dialog of the forklift.
  ASSERT_TRUE(stage_->click("叉车加速显示按钮"));
  EXPECT_EQ(c2().selected(), 7);
  EXPECT_EQ(main().controller("c5")->selected(), 1);
  EXPECT_TRUE(get("叉车加速按钮")->shown());
  EXPECT_FALSE(get("采集加速按钮")->shown());
  ASSERT_TRUE(stage_->click("叉车加速按钮"));
  EXPECT_EQ(c2().selected(), 1);
}

TEST_F(StageTest, ClickPutsThePointerOverWhatItPresses) {
  ASSERT_TRUE(stage_->click("GM弹出区域"));
  ASSERT_NE(stage_->touch_target(), nullptr);
  EXPECT_EQ(stage_->touch_target()->name(), "GM弹出区域");
  // A button that opens a dialog leaves the pointer over the dialog's cover.
  ASSERT_TRUE(stage_->click("设置按钮"));
  EXPECT_EQ(stage_->touch_target()->name(), "设置遮罩");
}

TEST_F(StageTest, ClickRefusesUnknownAndHiddenNames) {
  int clicks = 0;
  get("科技升级按钮")->on_click().add([&](EventContext&) { ++clicks; });
  EXPECT_FALSE(stage_->click("没有这个"));
  EXPECT_FALSE(stage_->click("科技升级按钮"));  // the technology panel is closed
  c2().set_selected(5);
  EXPECT_TRUE(stage_->click("科技升级按钮"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(StageTest, ClicksReachTheAncestorsToo) {
  c2().set_selected(3);
  std::vector<std::string> order;
  auto* panel = get("任务界面");
  panel->on_click().add([&](EventContext& e) { order.push_back("panel:" + e.sender->name()); });
  panel->child("n5")->on_click().add(
      [&](EventContext& e) { order.push_back("text:" + e.sender->name()); });
  ASSERT_TRUE(stage_->click("n5"));
  EXPECT_EQ(order, (std::vector<std::string>{"text:n5", "panel:任务界面"}));
}

TEST_F(StageTest, AFingerClicksOnlyWhenItLiftsOverWhatItPressed) {
  auto* button = get<Button>("设置按钮");
  Vec2 on = centre_of("设置按钮");
  stage_->pointer_down(on);
  EXPECT_TRUE(button->down());
  stage_->pointer_up({375, 1000});  // slid off
  EXPECT_FALSE(button->down());
  EXPECT_EQ(c2().selected(), 1);
  stage_->pointer_down(on);
  stage_->pointer_up(on);
  EXPECT_EQ(c2().selected(), 4);
}

TEST_F(StageTest, ToggleFiresChangedOnEveryClick) {
  c2().set_selected(4);
  auto* music = get("设置列表")->child_as<Button>("音乐按钮");
  ASSERT_TRUE(music->selected());
  std::vector<bool> seen;
  music->on_changed().add(
      [&](EventContext& e) { seen.push_back(e.sender->as<Button>()->selected()); });
  stage_->click("音乐按钮");
  stage_->click("音乐按钮");
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  // Setting the state by code is not a change the player made.
  music->set_selected(false);
  EXPECT_EQ(seen.size(), 2u);
  // The title follows the state.
  EXPECT_EQ(music->text(), "Music: Off");
  music->set_selected(true);
  EXPECT_EQ(music->text(), "Music: On");
}

TEST_F(StageTest, InterfaceSoundsPlayOnlyWhileSwitchedOn) {
  stage_->click("设置按钮");
  EXPECT_EQ(stage_->take_sounds(), (std::vector<std::string>{"click"}));
  EXPECT_TRUE(stage_->take_sounds().empty());
  stage_->set_sound_enabled(false);
  stage_->click("设置完成按钮");
  EXPECT_TRUE(stage_->take_sounds().empty());
}

// A headless run has nobody to take the sounds: clicking on for hours keeps only the latest.
TEST_F(StageTest, SoundsNobodyTakesStopAtTheLatestFew) {
  for (std::size_t i = 0; i < 10 * Stage::kMostPendingSounds; ++i) {
    stage_->click("设置按钮");
    stage_->click("设置完成按钮");
  }
  EXPECT_EQ(stage_->take_sounds(), std::vector<std::string>(Stage::kMostPendingSounds, "click"));
}

TEST_F(StageTest, PressingATechnologyItemSelectsItInItsList) {
  c2().set_selected(5);
  main().controller("c4")->set_selected(2);
  auto* list = get<List>("生产区列表");
  int calls = 0;
  list->item_at(2)->on_click().add([&](EventContext&) { ++calls; });
  // The press alone, as the panel shows a technology without raising its click.
  list->item_at(2)->fire_click(true, false);
  EXPECT_EQ(list->selected_index(), 2);
  EXPECT_EQ(list->item_at(2)->name(), "生产线1");
  EXPECT_TRUE(list->item_at(2)->down());
  EXPECT_EQ(calls, 0);
  stage_->advance(Button::down_effect_seconds);
  EXPECT_FALSE(list->item_at(2)->down());
  // Fired again while it shows, the press starts over and is still counted down once a frame.
  list->item_at(2)->fire_click(true, false);
  stage_->advance(Button::down_effect_seconds / 2);
  list->item_at(2)->fire_click(true, false);
  stage_->advance(Button::down_effect_seconds * 0.9f);
  EXPECT_TRUE(list->item_at(2)->down());
  stage_->advance(Button::down_effect_seconds * 0.2f);
  EXPECT_FALSE(list->item_at(2)->down());
  stage_->click("货车容量");
  EXPECT_EQ(list->selected_index(), 0);
}

TEST_F(StageTest, StringsGiveTheTextsTheirWords) {
  EXPECT_EQ(get("点击进入游戏按钮")->text(), "Tap to Play");
  EXPECT_EQ(get<List>("种植区列表")->item_at(0)->title(), "Harvest Speed");
  EXPECT_EQ(get<Button>("种植区标签")->title(), "Planting");
  // New strings reach every live view; texts without a text id keep what the game wrote.
  get("金币文本")->set_text("12.5k");
  Problems problems;
  stage_->set_strings(Strings::parse(
      R"(<strings><string id="start.enter">Jouer</string></strings>)", "fr.xml", problems));
  EXPECT_EQ(get("点击进入游戏按钮")->text(), "Jouer");
  EXPECT_EQ(get("金币文本")->text(), "12.5k");
}

TEST_F(StageTest, TutorialStepButtonsWalkTheTutorialToItsEnd) {
  main().controller("引导")->set_selected(1);
  Controller& c1 = *get("n520")->controller("c1");
  ASSERT_EQ(c1.selected(), 0);
  const char* steps[] = {"引导开始按钮", "第一步",   "第二步",   "第三步",   "第四步",
                         "第五步",       "第六步",   "第七步",   "第八步",   "第九步",
                         "第十步",       "第十一步", "第十二步", "第十三步", "第十四步"};
  int page = 0;
  for (const char* step : steps) {
    ASSERT_TRUE(stage_->click(step)) << step << " on page " << c1.selected();
    EXPECT_GT(c1.selected(), page) << step;
    page = c1.selected();
  }
  // Waiting for the demonstration truck: no button, nothing covers the map.
  EXPECT_EQ(page, 16);
  EXPECT_FALSE(get("n520")->child("引导遮罩")->shown());
  c1.set_selected(15);
  EXPECT_TRUE(get("n520")->child("结束按钮")->shown());
}

TEST_F(StageTest, FloatingMessageTransitionRestartsWhenPlayedAgain) {
  Transition* t = main().transition("文字动效");
  ASSERT_NE(t, nullptr);
  Component* message = get("文字动效文本");
  EXPECT_EQ(message->alpha(), 0);
  t->play();
  stage_->advance(1.0f);
  EXPECT_EQ(message->alpha(), 1);
  float risen = message->position().y;
  t->play();
  EXPECT_EQ(message->alpha(), 0);
  EXPECT_GT(message->position().y, risen);
  for (int i = 0; i < 100 && t->playing(); ++i) stage_->advance(0.05f);
  EXPECT_FALSE(t->playing());
  EXPECT_EQ(message->alpha(), 0);
}

TEST_F(StageTest, CoinBurstPlaysToItsEndOnce) {
  auto* clip = get<MovieClip>("金币特效");
  ASSERT_NE(clip, nullptr);
  int ends = 0;
  clip->on_play_end().add([&](EventContext& e) {
    ++ends;
    e.sender->set_visible(false);
  });
  clip->set_visible(true);
  clip->set_play_settings(1, -1, 1, -1);
  clip->set_playing(true);
  EXPECT_EQ(clip->frame(), 1);
  for (int i = 0; i < 60; ++i) stage_->advance(1 / 30.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(clip->visible());
  EXPECT_EQ(clip->frame(), clip->frame_count() - 1);
}

TEST_F(StageTest, ViewsDestroyedByAnEventGoAfterIt) {
  Component* panel = stage_->create_view("采树进度条");
  get("设置按钮")->on_click().add([&](EventContext&) { stage_->destroy_view(panel); });
  stage_->click("设置按钮");
  stage_->advance(0.1f);  // the panel is gone and nothing touches it
  EXPECT_EQ(c2().selected(), 4);
}

TEST_F(StageTest, ContentScaleFitsTheDesignToTheScreen) {
  stage_->set_design_resolution({750, 1624});
  stage_->set_screen_size({375, 1000});  // wider than the design, for its height
  EXPECT_FLOAT_EQ(stage_->content_scale(), 0.5f);
  EXPECT_EQ(stage_->screen_to_design({100, 200}), (Vec2{200, 400}));
  EXPECT_EQ(stage_->full_screen_size(), (Vec2{750, 2000}));
  stage_->make_full_screen(main());
  EXPECT_EQ(main().rect(), (Rect{0, 0, 750, 2000}));
}

// On a screen of another shape the letterboxed design area leaves room on two sides: the
// bars and covers reach into it on the sides they are marked for, and nothing else moves.
TEST_F(StageTest, BleedingEdgesReachTheScreensEdges) {
  const Rect top_bar = get("顶栏背景")->rect();
  const Rect bottom_bar = get("底栏背景")->rect();
  const Rect money = get("金币文本")->absolute_rect();
  stage_->set_spare({0, 40});  // a taller screen: 40 design pixels above and below
  EXPECT_EQ(get("顶栏背景")->rect(), (Rect{top_bar.x, top_bar.y - 40, top_bar.w, top_bar.h + 40}));
  EXPECT_EQ(get("底栏背景")->rect(), (Rect{bottom_bar.x, bottom_bar.y, bottom_bar.w, bottom_bar.h + 40}));
  EXPECT_EQ(get("金币文本")->absolute_rect(), money);
  stage_->set_spare({30, 0});  // then a wider one: the bars go back and widen instead
  EXPECT_EQ(get("顶栏背景")->rect(), (Rect{top_bar.x - 30, top_bar.y, top_bar.w + 60, top_bar.h}));
  // A container that bleeds keeps its children where they were.
  Component box;
  box.set_rect({10, 10, 100, 100});
  Component& inside = box.add_child(std::make_unique<Component>());
  inside.set_rect({5, 5, 20, 20});
  const Rect before = inside.absolute_rect();
  box.set_bleed_edges(static_cast<Edges>(Edge::left) | static_cast<Edges>(Edge::top));
  box.bleed({30, 40});
  EXPECT_EQ(box.rect(), (Rect{-20, -30, 130, 140}));
  EXPECT_EQ(inside.absolute_rect(), before);
}

}  // namespace
