// The timed boosts and the investment.

#include <optional>
#include <string>

#include "player/ready_time.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"

namespace screen_test {
namespace {

// Tests here begin with the player already in the game: the tutorial is marked done in the record,
// the enter button is pressed and one frame is stepped. A failed click in SetUp is fatal, so the
// test body is then skipped.
class Boosts : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    start([](PlayerData& r) { r.新手引导已完成 = true; });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    step();
  }
};

// One row per boost. `ratio` points to the record field the boost raises, so a single loop can
// check all the rows; when it is null, GameGlobal::双倍收益() tells whether the boost runs.
struct Boost {
  const char* entry;
  const char* start;
  const char* timer;
  const char* background;
  float full;
  double cool_down;
  float PlayerData::*ratio;  // none: double income
  // The ratio expected while the boost runs. The 0 in the double income row is not compared, since
  // that check needs a non-null `ratio`.
  float on;
};

const Boost kBoosts[] = {
    {"采集加速显示按钮", "采集加速按钮", "计时文本1", "计时背景1", 100, 200,
     &PlayerData::采集加速比例, 1.75f},
    {"叉车加速显示按钮", "叉车加速按钮", "计时文本2", "计时背景2", 100, 200,
     &PlayerData::叉车加速比例, 1.25f},
    {"货车加速显示按钮", "货车加速按钮", "计时文本3", "计时背景3", 100, 200,
     &PlayerData::货车加速比例, 1.25f},
    {"视频激励显示按钮", "视频激励按钮", "计时文本4", "计时背景4", 300,
     BoostPanel::kDoubleIncomeCoolDown, nullptr, 0},
};

// The boosts take turns in one game, each going through its start, a second press, its end and its
// cool-down before the next begins.
TEST_F(Boosts, TimerCountsDownAndTheEntryReturnsAfterTheCoolDown) {
  for (const Boost& b : kBoosts) {
    SCOPED_TRACE(b.start);
    auto running = [&] { return b.ratio ? record().*b.ratio > 1.0f : GameGlobal::双倍收益(); };
    ASSERT_TRUE(click(b.entry));
    ASSERT_TRUE(click(b.start));
    EXPECT_EQ(find("文字动效文本")->text(), b.ratio ? "Success! The boost lasts 100 seconds"
                                                    : "Success! Double income for 5 minutes");
    EXPECT_EQ(find(b.timer)->text(), screen_numbers::duration(b.full));
    EXPECT_TRUE(running());
    if (b.ratio) {
      EXPECT_FLOAT_EQ(record().*b.ratio, b.on);
    }
    // Back to page 1, where c2 stands once the game is entered, so that the timer and its
    // background can be checked on the HUD.
    view().controller("c2")->set_selected(1);
    step();
    EXPECT_EQ(find(b.timer)->text(), screen_numbers::duration(b.full - kDt));
    EXPECT_TRUE(shown(b.timer));
    EXPECT_TRUE(shown(b.background));
    EXPECT_FALSE(find(b.entry)->visible());

    // Pressed again while it runs: the same effect, no longer.
    find(b.start)->dispatch_click();
    EXPECT_EQ(find(b.timer)->text(), screen_numbers::duration(b.full - kDt));
    step();
    EXPECT_EQ(find(b.timer)->text(), screen_numbers::duration(b.full - 2 * kDt));

    // Two frames have been stepped since the start, so the count begins at 2. The cap of 100000
    // keeps a boost that does not end from hanging the test.
    int frames = 2;
    while (running() && frames < 100000) step(), ++frames;
    EXPECT_NEAR(frames * kDt, b.full, 1.5 * kDt);
    EXPECT_FALSE(find(b.timer)->visible());
    EXPECT_EQ(find(b.timer)->text(), "");
    // Brackets the return of the entry: with a cool-down of 200 s it is still hidden after 199 s
    // and back after 200.1 s.
    run(b.cool_down - 1);
    EXPECT_FALSE(find(b.entry)->visible());
    run(1.1);
    EXPECT_TRUE(find(b.entry)->visible());
  }
}

// Double income rests half an hour after it ends, and a restart does not cut the rest short: the
// moment it is back is kept beside the record. A value that is not a time takes nothing away,
// and a clock set back makes it wait no longer than one rest.
TEST_F(Boosts, DoubleIncomeRestsAcrossARestart) {
  const char* key = "boost.double_income_ready_at";
  ASSERT_TRUE(click("视频激励显示按钮"));
  ASSERT_TRUE(click("视频激励按钮"));
  // The stored moment is counted from the press, so it spans the 300 s of income as well as the
  // cool-down.
  const double rest = BoostPanel::kDoubleIncomeSeconds + BoostPanel::kDoubleIncomeCoolDown;
  const auto started = engine().utc_now();
  EXPECT_EQ(engine().preferences().get(key), fmt::format("{:.0f}", player::utc_seconds(started) + rest));

  const double now = player::utc_seconds(kNow);
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    double back_after;  // seconds; 0: there at once
  };
  for (const Case& c : {Case{"never used", std::nullopt, 0},
                        Case{"ten minutes to go", fmt::format("{:.0f}", now + 600), 600},
                        Case{"not a time", std::string("soon"), 0},
                        Case{"a clock set back", fmt::format("{:.0f}", now + 5 * 86400), rest}}) {
    SCOPED_TRACE(c.name);
    // Each case is a fresh start. The kept preferences are emptied first, so the key of the case
    // before cannot leak into this one.
    engine_->shutdown();
    kept_preferences_.clear();
    if (c.stored) kept_preferences_[key] = *c.stored;
    start([](PlayerData& r) { r.新手引导已完成 = true; });
    ASSERT_TRUE(click("点击进入游戏按钮"));
    step();
    EXPECT_EQ(find("视频激励显示按钮")->visible(), c.back_after == 0);
    if (c.back_after == 0) continue;
    // For 600 s the entry is checked at 598 s and 601 s; the margins absorb the frame already
    // stepped and the rounding to whole seconds.
    run(c.back_after - 2);
    EXPECT_FALSE(find("视频激励显示按钮")->visible());
    run(3);
    EXPECT_TRUE(find("视频激励显示按钮")->visible());
  }
}

TEST_F(Boosts, TwoBoostsRunTogetherEachWithItsOwnTimer) {
  // Fixes the duration for the sums below: 100 - 20.5 leaves 79.5 s and 100 - 10.5 leaves 89.5 s,
  // shown as 80 and 90 s.
  screen().boosts.工人加速BUFF持续时间 = 100;
  find("采集加速按钮")->dispatch_click();
  run(10);
  find("货车加速按钮")->dispatch_click();
  run(10.5);
  EXPECT_EQ(find("计时文本1")->text(), "1:20");  // 79.5 s to go
  EXPECT_EQ(find("计时文本3")->text(), "1:30");
}

TEST_F(Boosts, InvestmentPaysFiveMinutesOfOfflineIncome) {
  const double before = record().金币();
  const float per_minute = record().离线1分钟收益();
  ASSERT_GT(per_minute, 0);
  ASSERT_TRUE(click("投资显示按钮"));
  EXPECT_EQ(page("c2"), 8);
  // Multiplied as float and only then widened, because a product taken in double could differ by
  // more than EXPECT_DOUBLE_EQ allows.
  const double amount = static_cast<double>(per_minute * 5.0f);
  EXPECT_EQ(find("投资界面文本")->text(), screen_numbers::coins(amount));
  EXPECT_EQ(find("投资说明")->text(), "An investor pays you 5 minutes of your offline earnings:");
  ASSERT_TRUE(click("投资按钮"));
  EXPECT_DOUBLE_EQ(record().金币(), before + amount);
  EXPECT_EQ(find("文字动效文本")->text(), "Success! You collected " + screen_numbers::coins(amount));
  EXPECT_TRUE(engine().log().captured_contains("投资获得金币: "));
  EXPECT_TRUE(screen().金币特效->visible());
  EXPECT_FALSE(find("投资显示按钮")->visible());
  // The entry is hidden at 359 s and back at 360.1 s, which pins the wait at six minutes.
  run(359);
  EXPECT_FALSE(find("投资显示按钮")->visible());
  run(1.1);
  EXPECT_TRUE(find("投资显示按钮")->visible());
}

// The amount is worked out when the entry opens the panel; here the pay button fires without that
// step, and the money must stay as it was.
TEST_F(Boosts, InvestmentCollectedBeforeItIsWorkedOutPaysNothing) {
  const double before = record().金币();
  find("投资按钮")->dispatch_click();
  EXPECT_DOUBLE_EQ(record().金币(), before);
}

}  // namespace
}  // namespace screen_test
