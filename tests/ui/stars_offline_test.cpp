// The star rows and the offline-earnings panel: when it opens, what each button pays, and
// the payment at quit when the player never collected.

#include "player/record_json.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"

namespace screen_test {
namespace {

using Stars = ScreenTest;

// A rating of 6 tells the two checks apart: every image satisfies i < 6, yet only 5 may be
// visible, so a row has to hold exactly five images.
TEST_F(Stars, RowsShowOneImagePerStarAndTheBarsTheCount) {
  struct Case {
    int stars;
    int images_shown;
  };
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 5}}) {
    SCOPED_TRACE(c.stars);
    start([&](PlayerData& r) { r.当前星级 = c.stars; });
    // The same rating is drawn in three separate rows, so a row left out of a redraw fails here on
    // its own.
    for (const auto* row : {&screen().星级列表, &screen().星级列表_1, &screen().星级列表_2}) {
      int visible = 0;
      for (std::size_t i = 0; i < row->size(); ++i) {
        visible += (*row)[i]->visible();
        EXPECT_EQ((*row)[i]->visible(), static_cast<int>(i) < c.stars) << i;
      }
      EXPECT_EQ(visible, c.images_shown);
    }
    // A stored rating above the top shows every star and the bars past their end.
    EXPECT_EQ(screen().星级进度条->value(), c.stars);
    EXPECT_EQ(screen().星级进度条_1->value(), c.stars);
    EXPECT_EQ(screen().星级进度条->max(), 5);
    // Each case has its own session, ended here before the loop starts the next one.
    engine_->shutdown();
  }
}

// Fixture for a player who comes back after a known absence. The tests build the expected payment
// as minutes times per_minute_ times the button's rate, on top of the 100 coins in the record.
class OfflineEarnings : public ScreenTest {
 protected:
  // A returning player: tutorial done, `minutes` away.
  void start_away(double minutes) {
    start([&](PlayerData& r) {
      r.新手引导已完成 = true;
      r.离线时间 = minutes_before_start(minutes);
      r.金币(100);
    });
    // Checks that the stored leave time was read back as the same absence. Without it, a wrong
    // clock would show up later as a wrong payment.
    ASSERT_NEAR(record().离线时长, minutes, 1e-6);
    // Read after the start, because the rate comes from the loaded record. It has to be above
    // zero, or paying and not paying would look the same in every test.
    per_minute_ = record().离线1分钟收益();
    ASSERT_GT(per_minute_, 0);
  }
  double per_minute_ = 0;
};

TEST_F(OfflineEarnings, PanelOpensAfterEnteringAndStaysUntilPaid) {
  start_away(30);
  // Three seconds is well beyond the 1.1 that suffices after entering, so a closed panel here is
  // due to the missing entry and not to the wait.
  run(3);
  EXPECT_EQ(page("c2"), 0) << "not before the player enters";
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(1.1);
  EXPECT_EQ(page("c2"), 2);
  EXPECT_EQ(find("离线收益金币")->text(), GameGlobal::金币文本(30 * per_minute_));
  view().controller("c2")->set_selected(1);  // something else takes the screen
  run(1.1);
  EXPECT_EQ(page("c2"), 2) << "the panel comes back until it is paid";
}

// Up to the limit of two hours the sentence only names the absence; beyond it, it also says where
// earnings stop. 300 minutes is 5 h, and 3000 minutes is 50 h, shown as 2 d 2 h.
TEST_F(OfflineEarnings, PanelSaysHowLongThePlayerWasAwayAndWhereEarningsStop) {
  struct Case {
    double minutes;
    const char* words;
  };
  for (const Case& c :
       // A number and its unit never part at the end of a line: the spaces between are
       // no-break spaces.
       {Case{25, "You were away for 25\u00A0min. Your factory kept working and earned:"},
        Case{90, "You were away for 1\u00A0h\u00A030\u00A0min. Your factory kept working and earned:"},
        Case{300, "You were away for 5\u00A0h. Earnings stop at 2\u00A0h, so your factory earned:"},
        Case{3000,
             "You were away for 2\u00A0d\u00A02\u00A0h. Earnings stop at 2\u00A0h, so your factory "
             "earned:"}}) {
    SCOPED_TRACE(c.minutes);
    start_away(c.minutes);
    ASSERT_TRUE(click("点击进入游戏按钮"));
    run(1.1);
    ASSERT_EQ(page("c2"), 2);
    EXPECT_EQ(find("离线收益说明")->text(), c.words);
    engine_->shutdown();
  }
}

// Each row breaks one condition for opening and leaves the others met as far as it can, so a panel
// that opens points to the check that was lost.
TEST_F(OfflineEarnings, PanelStaysShutWhenAConditionFails) {
  struct Case {
    const char* what;
    bool enter;
    bool tutorial_done;
    bool stored;
    double minutes;
  };
  for (const Case& c :
       {Case{"not entered", false, true, true, 30}, Case{"tutorial running", true, false, true, 30},
        Case{"new player", true, true, false, 0},
        Case{"away below 2 minutes", true, true, true, 1.5}}) {
    SCOPED_TRACE(c.what);
    if (c.stored) {
      start([&](PlayerData& r) {
        r.新手引导已完成 = c.tutorial_done;
        r.离线时间 = minutes_before_start(c.minutes);
      });
    } else {
      // A new player has no stored record, so the tutorial flag can only be set on the live record
      // once the game has started.
      start();
      record().新手引导已完成 = c.tutorial_done;
    }
    if (c.enter) {
      ASSERT_TRUE(click("点击进入游戏按钮"));
    }
    run(3);
    EXPECT_NE(page("c2"), 2);
    engine_->shutdown();
  }
}

// Two of the buttons pay the plain amount and one pays double: with 30 minutes away the balance
// ends at 100 + 30 or 100 + 60 minutes' worth.
TEST_F(OfflineEarnings, EachButtonPaysItsRateOnceAndClosesThePanel) {
  struct Case {
    const char* button;
    int rate;
  };
  for (const Case& c :
       {Case{"离线收益关闭按钮", 1}, Case{"离线收益提升按钮", 1}, Case{"离线收益按钮", 2}}) {
    SCOPED_TRACE(c.button);
    start_away(30);
    ASSERT_TRUE(click("点击进入游戏按钮"));
    run(1.1);
    ASSERT_EQ(page("c2"), 2);
    ASSERT_TRUE(click(c.button));
    const double paid = 100 + 30 * per_minute_ * c.rate;
    EXPECT_DOUBLE_EQ(record().金币(), paid);
    EXPECT_TRUE(screen().offline.离线收益已领取);
    EXPECT_EQ(page("c2"), 1);
    EXPECT_TRUE(screen().金币特效->visible());
    EXPECT_EQ(screen().金币文本->text(), screen_numbers::coins(record().金币()));

    // The panel never opens again, and a second button pays nothing.
    run(2);
    EXPECT_EQ(page("c2"), 1);
    // Forces the paid panel back on screen, since the game no longer opens it, and presses the
    // double button, where a repeated payment would be largest.
    view().controller("c2")->set_selected(2);
    ASSERT_TRUE(click("离线收益按钮"));
    EXPECT_DOUBLE_EQ(record().金币(), paid);
    engine_->shutdown();
    // Quitting pays earnings that were not collected, so the balance is compared once more after
    // the shutdown.
    EXPECT_DOUBLE_EQ(record().金币(), paid) << "nor does the quit";
  }
}

TEST_F(OfflineEarnings, QuittingWithoutCollectingPaysAtRateOne) {
  // An absence of 1.5 minutes is under the two-minute threshold, so no button ever offers this
  // money and quitting is the only way it gets paid.
  start_away(1.5);  // too short for the panel
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(3);
  EXPECT_DOUBLE_EQ(record().金币(), 100);
  engine().shutdown();
  EXPECT_DOUBLE_EQ(record().金币(), 100 + 1.5 * per_minute_);
  // Decodes what was written to the preferences: the payment has to happen before the save at
  // quit, or the live record would be right and the stored one would lack the money.
  const auto stored = engine().preferences().get(GameGlobal::kRecordKey);
  ASSERT_TRUE(stored);
  const auto saved = player::decode_record(*stored, nullptr);
  ASSERT_TRUE(saved);
  EXPECT_DOUBLE_EQ(saved->金币(), 100 + 1.5 * per_minute_);
}

}  // namespace
}  // namespace screen_test
