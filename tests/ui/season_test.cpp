// A new season on the main screen: the badge with the fame's bonus, the confirmation that says
// what is kept, the start of the next season, and the bonus on the start screen.

#include <cmath>

#include "data/task_table.hpp"
#include "player/money_ledger.hpp"
#include "player/season.hpp"
#include "screen_fixture.hpp"
#include "ui/screen_numbers.hpp"

namespace screen_test {
namespace {

using data::Staff;

// Puts a player near the end of a season and checks what the badge, the season panel and the start
// screen say, what starting the next season keeps or resets, and how fame raises other earnings.
// play() boots and enters a run with chosen stars, earnings and fame; the tests then go through
// the panel by taps. The stars and money live in the record, while season, fame, total earnings
// and staff live in the career, which is stored under its own key. Expected bonuses are worked out
// with the same season rules the game uses.
class Seasons : public ScreenTest {
 protected:
  static std::int32_t open_stars() { return player::stars_to_open_season().value(); }
  // A player some way into a season, `stars` from those that open the next one, with `earned`
  // in all, entered.
  void play(std::int32_t stars, double earned, std::int32_t fame = 0) {
    // The stars and the career are set after the start and before entering: start-up brings the
    // stars into line with the area levels and would undo a stored value.
    start([&](PlayerData& r) { r.新手引导已完成 = true; });
    record().当前星级 = open_stars() + stars;
    GameGlobal::career().earned = earned;
    GameGlobal::career().fame = fame;
    ASSERT_TRUE(click("点击进入游戏按钮"));
    run(1.0);
  }
  std::string text(std::string_view name) { return find("赛季界面")->child(name)->text(); }
};

TEST_F(Seasons, TheBadgeShowsOnceASeasonOpensAndThePanelTellsWhatSellingBrings) {
  play(-1, 4e9);
  EXPECT_FALSE(shown("赛季按钮")) << "a first season not yet open shows nothing";

  // The missing star is added while the game runs, so the badge has to appear without a restart.
  record().当前星级 = open_stars();
  run(1.0);
  ASSERT_TRUE(shown("赛季按钮"));
  EXPECT_EQ(find("赛季按钮")->as<ui::Button>()->title(), "+0%");
  EXPECT_TRUE(find("赛季按钮")->child("可购买")->visible());
  ASSERT_TRUE(click("赛季按钮"));
  EXPECT_EQ(page("c2"), 10);
  const std::int32_t fame = player::fame_for(4e9);
  // The multiplier turned into whole percent: 1.25 would give 25. Rounding keeps a floating-point
  // 24.999 from being cut to 24.
  const long long bonus = std::llround((player::fame_multiplier(fame) - 1) * 100);
  EXPECT_EQ(text("赛季名望文本"), "Fame 0 → " + std::to_string(fame));
  EXPECT_EQ(text("赛季加成文本"), "All earnings +0% → +" + std::to_string(bonus) + "%");
  EXPECT_EQ(find("开始新赛季按钮")->as<ui::Button>()->title(), "Start Season 2");
  EXPECT_FALSE(find("开始新赛季按钮")->muted());
  ASSERT_TRUE(click("赛季取消按钮"));
  EXPECT_EQ(page("c2"), 1);
  // Cancelling leaves the career in its first season.
  EXPECT_EQ(GameGlobal::career().season, 1);
}

TEST_F(Seasons, BeforeItOpensThePanelSaysWhatItTakesAndStartsNothing) {
  // One star short again, but with fame from earlier, which is enough for the badge to be shown.
  play(-1, 4e9, 30);
  ASSERT_TRUE(shown("赛季按钮")) << "fame from before shows its bonus";
  EXPECT_EQ(find("赛季按钮")->as<ui::Button>()->title(),
            "+" + std::to_string(std::llround((player::fame_multiplier(30) - 1) * 100)) + "%");
  EXPECT_FALSE(find("赛季按钮")->child("可购买")->visible());
  ASSERT_TRUE(click("赛季按钮"));
  EXPECT_EQ(text("赛季说明"),
            "Earn " + std::to_string(open_stars()) + " stars in this season to sell the factory "
            "for fame.");
  EXPECT_TRUE(find("开始新赛季按钮")->muted());
  const double money = record().金币();
  // The muted button still takes the tap, so it is the handler that must refuse; season and money
  // are compared to show that it did.
  ASSERT_TRUE(click("开始新赛季按钮"));
  EXPECT_EQ(GameGlobal::career().season, 1);
  EXPECT_DOUBLE_EQ(record().金币(), money);
}

// The whole start: the record a new player's but for what a season keeps, the career a season
// on with its fame, both stored, the world and the screen at the first level, and the pop-up.
TEST_F(Seasons, StartingTheNextSeasonKeepsWhatTheConfirmationSaysAndStartsTheFactoryAgain) {
  play(0, 9e8);
  // Money, levels, cows and claimed tasks are all moved away from a new player's values, so that
  // each reset below can be seen.
  record().金币(777'000);
  record().科技数据.find("人工数量")->等级 = 3;
  record().科技数据.find("种植区")->等级 = 4;
  record().奶厂解锁牛等级 = 1;
  record().已领取奖励任务ID = {1, 2, 3};
  // The claimed tasks were written straight into the record, so the task list has to be rebuilt to
  // match them.
  GameInit::Ptr()->刷新任务列表();
  GameGlobal::career().staff = {4, 2, 0};
  // Worked out beforehand from the same earnings that play() set.
  const std::int32_t fame = player::fame_for(9e8);
  const auto refreshes = world_refreshes();

  ASSERT_TRUE(click("赛季按钮"));
  ASSERT_TRUE(click("开始新赛季按钮"));
  step();

  // A new player's starting money.
  EXPECT_DOUBLE_EQ(record().金币(), 300);
  EXPECT_EQ(record().科技数据.level(data::Tech::人工数量), 1);
  EXPECT_EQ(record().科技数据.level(data::Tech::种植区), 1);
  EXPECT_EQ(record().奶厂解锁牛等级, 0);
  EXPECT_EQ(record().当前星级, 0);
  EXPECT_TRUE(record().已领取奖励任务ID.empty());
  EXPECT_TRUE(record().新手引导已完成);
  EXPECT_GT(record().采集加速比例, 1.0f) << "the farm manager keeps its boost";
  EXPECT_EQ(GameGlobal::career().season, 2);
  EXPECT_EQ(GameGlobal::career().fame, fame);
  EXPECT_EQ(GameGlobal::career().staff, (std::array<std::int32_t, 3>{4, 2, 0}));
  // The ledger books the money the reset took away: 777,000 less the 300 the new season starts
  // with, so 776,700.
  EXPECT_DOUBLE_EQ(MoneyLedger::current().left_behind, 777'000 - 300);

  // The record and the career are stored separately; both must already hold the new season, or a
  // restart at this point would mix the two.
  const auto stored = engine().preferences().get(GameGlobal::kRecordKey);
  const auto career = engine().preferences().get(GameGlobal::kCareerKey);
  ASSERT_TRUE(stored && career);
  EXPECT_DOUBLE_EQ(player::decode_record(*stored, nullptr)->金币(), 300);
  EXPECT_EQ(player::decode_career(*career, nullptr)->season, 2);

  // Only a rise is asked for, as the number of refreshes a reset takes is of no concern here.
  EXPECT_GT(world_refreshes(), refreshes);
  EXPECT_EQ(page("c2"), 1);
  EXPECT_FALSE(find("1星")->visible());
  // With no task claimed, the HUD offers the first one of the table again.
  EXPECT_EQ(find("任务未完成")->child("任务文本")->text(), 任务配置表::任务列表().front().name);
  EXPECT_EQ(page("奖励"), 1);
  EXPECT_EQ(find("奖励面板")->child("奖励标题")->text(), "Season 2 begins!");
  const long long bonus = std::llround((player::fame_multiplier(fame) - 1) * 100);
  EXPECT_EQ(find("赛季按钮")->as<ui::Button>()->title(), "+" + std::to_string(bonus) + "%");
}

// Fame raises every earning, not the sales alone, and every earning counts toward the fame.
TEST_F(Seasons, TaskRewardsAndTheTimeAwayAreRaisedByFameAndCountTowardIt) {
  start([](PlayerData& r) {
    r.新手引导已完成 = true;
    r.离线时间 = minutes_before_start(30);
    r.科技数据.find("叉车容量")->等级 = 2;  // the first task's level
  });
  // Set before entering, so that the offline earnings are offered with the bonus already in them.
  GameGlobal::career().fame = 50;
  const double multiplier = player::earnings_multiplier(GameGlobal::career());
  ASSERT_GT(multiplier, 1.0);
  ASSERT_TRUE(click("点击进入游戏按钮"));
  run(1.5);
  ASSERT_EQ(page("c2"), 2) << "the offline earnings are offered";
  const double away = GameGlobal::获取离线收益();
  // Minutes away times the income of one minute, raised by the multiplier.
  EXPECT_DOUBLE_EQ(away, record().离线时长 * record().离线1分钟收益() * multiplier);
  // The money and the career's total are noted together, since each payment must raise both by the
  // same amount.
  double money = record().金币(), earned = GameGlobal::career().earned;
  ASSERT_TRUE(click("离线收益关闭按钮"));
  EXPECT_DOUBLE_EQ(record().金币() - money, away);
  EXPECT_DOUBLE_EQ(GameGlobal::career().earned - earned, away);

  // The level came with the stored record and no purchase reported it, so the task's progress is
  // brought up to date by hand, and then the HUD's task entry.
  GameInit::Ptr()->刷新任务进度("种植区", "叉车容量");
  screen().主页任务显示();
  ASSERT_TRUE(click("任务完成"));
  const double reward = static_cast<double>(任务配置表::任务列表().front().reward) * multiplier;
  EXPECT_EQ(screen().tasks.任务界面奖励文本->text(), screen_numbers::coins(reward));
  // Noted afresh, so that the offline earnings just paid are not counted with the reward.
  money = record().金币();
  earned = GameGlobal::career().earned;
  ASSERT_TRUE(click("完成"));
  EXPECT_DOUBLE_EQ(record().金币() - money, reward);
  EXPECT_DOUBLE_EQ(GameGlobal::career().earned - earned, reward);
}

TEST_F(Seasons, TheStartScreenTellsTheSeasonAndItsBonus) {
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  EXPECT_EQ(find("开始赛季文本")->text(), "") << "a first season";
  engine_->shutdown();

  // A later run, in the third season.
  kept_preferences_[std::string(GameGlobal::kCareerKey)] =
      R"({"season":3,"fame":42,"earned":1e9,"staff":{}})";
  // The prepared record is stored beside the kept career, which has its own key and is not
  // overwritten.
  start([](PlayerData& r) { r.新手引导已完成 = true; });
  // Still on the start screen: the season's line has to be there before the game is entered.
  EXPECT_EQ(page("c2"), 0);
  const long long bonus = std::llround((player::fame_multiplier(42) - 1) * 100);
  EXPECT_EQ(find("开始赛季文本")->text(),
            "Season 3 · Fame 42: all earnings +" + std::to_string(bonus) + "%");
}

}  // namespace
}  // namespace screen_test
