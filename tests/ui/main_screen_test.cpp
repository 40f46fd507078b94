// The main screen's set-up and shared behaviour: entering the game, the toggles, the pointer
// over the interface, floating messages, the coin effect, the development shortcut.

#include <glm/glm.hpp>

#include "platform/ui/movie_clip.hpp"
#include "platform/ui/transition.hpp"
#include "screen_fixture.hpp"
#include "world/ui_strings.hpp"

namespace screen_test {
namespace {

using MainScreen = ScreenTest;

// Plays the main screen as a player would and checks what it shows: each test boots a run through
// the fixture, taps components by name or calls a handler directly, steps fixed frames, then reads
// the interface's controllers, the scene's objects or the stage. start() has to come first,
// because view(), screen() and object() all reach through the engine it creates. Effects that the
// frame update produces need a step() before they can be read, while those of a handler are
// checked at once.
TEST_F(MainScreen, FirstFrameSetsTheScreenUp) {
  start([](PlayerData& r) { r.金币(1234); });
  EXPECT_EQ(&screen(), UI_Game::Ptr());
  EXPECT_EQ(screen()._mainView, &view());
  EXPECT_EQ(page("引导"), 0);
  EXPECT_EQ(screen().金币文本->text(), "1.23K");
  EXPECT_FALSE(screen().科技满级图->visible());
  EXPECT_FALSE(screen().金币特效->visible());
  EXPECT_FALSE(find("GM弹出区域")->visible());
  EXPECT_EQ(screen().引导, find("n520"));
  EXPECT_EQ(screen().星级列表.size(), 5u);
  EXPECT_EQ(screen().星级列表_2[4], find("5星-2"));
  EXPECT_EQ(screen().星级进度条_1->max(), 5);
  EXPECT_EQ(screen().tasks.任务界面进度条, find("任务界面")->child("0"));
  for (const char* entry : {"采集加速显示按钮", "叉车加速显示按钮", "货车加速显示按钮"})
    EXPECT_TRUE(find(entry)->visible()) << entry;
  for (const char* timer : {"计时背景1", "计时文本2", "计时背景3", "计时文本4"})
    EXPECT_FALSE(find(timer)->visible()) << timer;
}

TEST_F(MainScreen, StringsHandedToTheInterfaceReachTheScreen) {
  start();
  // The strings service is the one the running interface uses, so a new source has to change the
  // title of a button that already exists, with no frame stepped in between.
  auto* strings = engine().service<world::UiStrings>();
  ASSERT_NE(strings, nullptr);
  auto* enter = find("点击进入游戏按钮")->as<ui::Button>();
  EXPECT_EQ(enter->title(), "Tap to Play") << "from the strings file at start-up";
  strings->set_strings_source(
      "Data/test", "<strings language=\"en\"><string id=\"start.enter\">Go!</string></strings>");
  EXPECT_EQ(enter->title(), "Go!");
  // A document that breaks off must be reported under the name of its source; the fixture captures
  // log lines from info level up, which is what makes this check possible.
  strings->set_strings_source("Data/test", "<strings");
  EXPECT_TRUE(engine().log().captured_contains("Data/test"));
}

TEST_F(MainScreen, EnterShowsTheTutorialToANewPlayerAndStartsTheMusic) {
  start();
  auto& music = object("/背景音乐");
  ASSERT_FALSE(music.active());
  ASSERT_TRUE(click("点击进入游戏按钮"));
  EXPECT_TRUE(screen().已经进入游戏);
  EXPECT_TRUE(music.active());
  EXPECT_EQ(page("引导"), 1);
  EXPECT_EQ(page("c2"), 1);

  // Pressed again (the handler itself: the start screen is gone) the state stays.
  find("点击进入游戏按钮")->dispatch_click();
  // The handler has to set the music on, not flip it: a flip would turn it off at this second
  // press.
  EXPECT_TRUE(music.active());
  EXPECT_EQ(page("引导"), 1);
}

TEST_F(MainScreen, EnterLeavesTheTutorialHiddenOnceItIsDone) {
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  ASSERT_TRUE(click("点击进入游戏按钮"));
  step();
  EXPECT_EQ(page("引导"), 0);
  EXPECT_TRUE(object("/背景音乐").active());
}

TEST_F(MainScreen, MusicToggleSwitchesTheMusicObjectEvenBeforeEntering) {
  start();
  auto& music = object("/背景音乐");
  auto* toggle = find("设置列表")->child("音乐按钮")->as<ui::Button>();
  ASSERT_TRUE(toggle->selected());
  // A tap only lands on a component that can be touched, so the page holding the toggle is chosen
  // first.
  view().controller("c2")->set_selected(4);  // the settings panel
  ASSERT_TRUE(click("音乐按钮"));
  EXPECT_FALSE(toggle->selected());
  EXPECT_FALSE(music.active());
  // The music has not started yet in this run, so this second tap is the telling one: it activates
  // the object although the game was never entered.
  ASSERT_TRUE(click("音乐按钮"));
  EXPECT_TRUE(music.active());
  ASSERT_TRUE(click("音乐按钮"));
  EXPECT_FALSE(music.active());
}

TEST_F(MainScreen, SoundToggleSwitchesTheInterfaceSounds) {
  start();
  view().controller("c2")->set_selected(4);
  ASSERT_TRUE(click("音效按钮"));
  EXPECT_FALSE(stage().sound_enabled());
  ASSERT_TRUE(click("音效按钮"));
  EXPECT_TRUE(stage().sound_enabled());
}

TEST_F(MainScreen, PointerOnTheInterfaceFollowsTheTouchTarget) {
  start();
  enter_finished_player();
  // A spot of open map between the HUD's buttons.
  std::optional<ui::Vec2> open_map;
  // Tries a grid of points 25 pixels apart and stops both loops at the first with no touch target,
  // so the test does not depend on where the HUD's buttons are laid out.
  for (float y = 200; y < 1500 && !open_map; y += 25)
    for (float x = 25; x < 750 && !open_map; x += 25) {
      stage().set_pointer({x, y});
      if (!stage().touch_target()) open_map = ui::Vec2{x, y};
    }
  ASSERT_TRUE(open_map);

  stage().set_pointer(find("设置按钮")->absolute_rect().centre());
  // The flag is brought up to date by a frame, so each move of the pointer is followed by a step
  // before it is read.
  step();
  EXPECT_TRUE(GameGlobal::是点ui());
  stage().set_pointer(*open_map);
  step();
  EXPECT_FALSE(GameGlobal::是点ui());
  stage().set_pointer(find("任务未完成")->absolute_rect().centre());
  step();
  EXPECT_TRUE(GameGlobal::是点ui());
  // With no pointer at all the flag must fall back to false, not keep its last value.
  stage().clear_pointer();
  step();
  EXPECT_FALSE(GameGlobal::是点ui());
}

TEST_F(MainScreen, SecondFloatingMessageReplacesTheFirstAndRestarts) {
  start();
  auto* text = find("文字动效文本");
  auto* transition = view().transition("文字动效");
  screen().飘字提示("first");
  // Ten frames of 1/30 s make about 0.33 s, just past the 0.3 that the next line asks for, so the
  // restart at zero below can be told from a transition that simply ran on.
  step(10);
  ASSERT_GT(transition->time(), 0.3f);
  screen().飘字提示("second");
  EXPECT_EQ(text->text(), "second");
  EXPECT_TRUE(transition->playing());
  EXPECT_EQ(transition->time(), 0.0f);
}

TEST_F(MainScreen, CoinEffectRestartsWhenPlayingAndHidesAtItsEnd) {
  start();
  enter_finished_player();
  auto* coins = screen().金币特效;
  screen().显示金币特效();
  EXPECT_TRUE(coins->visible());
  EXPECT_EQ(coins->frame(), 1);
  // The clip must have left frame 1, or the restart below would prove nothing.
  step(5);
  ASSERT_GT(coins->frame(), 1);
  screen().显示金币特效();
  EXPECT_EQ(coins->frame(), 1);
  EXPECT_TRUE(coins->playing());
  run(1);
  EXPECT_FALSE(coins->visible());
}

// Key A, or on a phone the developer's button of the HUD, which a player's build never shows.
TEST_F(MainScreen, DevelopmentShortcutActsOnlyInADevelopersBuild) {
  for (bool developer : {false, true})
    for (bool by_button : {false, true}) {
      SCOPED_TRACE(std::string(developer ? "developer" : "player") +
                   (by_button ? ", button" : ", key"));
      // The bool picks the overload without a stored record, so both builds begin with a new
      // player.
      start(developer);
      enter_finished_player();
      EXPECT_EQ(shown("GM弹出区域"), developer);
      auto& rig = object("/摄像机架");
      // A copy, since the rig itself may move before the comparison at the end.
      const glm::vec3 before = rig.position();
      if (by_button)
        EXPECT_EQ(click("GM弹出区域"), developer);
      else
        engine().input().key_down("a");
      step();
      EXPECT_EQ(object("/区域2升级特效").active(), developer);
      if (developer) {
        // Where the area upgrade frames it.
        expect_shown_at(object("/区域2升级特效").position(), UI_Game::kFreeMapCentre);
        EXPECT_EQ(engine().main_camera()->orthographic_size, 1200);
        // Just over three seconds: by then the effect has gone and the area's trees stand in its
        // place.
        run(3.05);
        EXPECT_FALSE(object("/区域2升级特效").active());
        EXPECT_TRUE(object("/区域2树").active());
      } else {
        EXPECT_EQ(rig.position(), before);
      }
      // TearDown shuts down only the last engine, so each round closes its own before the next
      // start replaces it.
      engine_->shutdown();
    }
}

}  // namespace
}  // namespace screen_test
