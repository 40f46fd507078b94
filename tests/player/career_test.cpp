// What lasts across seasons: the career's stored form, what its review puts right or refuses,
// the fame a season brings, what the managers add and what a new season keeps of the record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "player/career.hpp"
#include "player/season.hpp"
#include "player/staff.hpp"
#include "tests/player/fixture_table.hpp"

namespace {

using data::Staff;
using player::Career;
using ::testing::HasSubstr;

// Fame is the square root of the earnings in hundreds; a point adds one per cent. The farm
// manager adds 1 % at level 1 and 2 % at its top, level 2; the office manager 30 minutes.
class CareerTest : public test::FixtureTablesTest {
 protected:
  void SetUp() override {
    FixtureTablesTest::SetUp();
    test::load_tables(log_, test::kFixtureProduction, "", test::kSoundStaffTable,
                      test::kSoundSeasonTable);
  }

  static Career with_staff(std::int32_t farm, std::int32_t factory, std::int32_t office) {
    Career c;
    c.staff = {farm, factory, office};
    return c;
  }
};

TEST_F(CareerTest, TheStoredFormIsOneCompactObjectThatReadsBackTheSame) {
  Career c = with_staff(2, 0, 1);
  c.season = 3;
  c.fame = 42;
  c.earned = 1.5e9 + 0.75;
  const std::string text = player::encode_career(c);
  EXPECT_EQ(text,
            R"({"season":3,"fame":42,"earned":1500000000.0,)"
            R"("staff":{"种植区经理":2,"生产区经理":0,"管理区经理":1}})");
  std::string error;
  const auto back = player::decode_career(text, &error);
  ASSERT_TRUE(back) << error;
  c.earned = 1.5e9;  // stored in whole coins
  EXPECT_EQ(*back, c);
}

// A career written by a later version keeps what this one does not know, and a member it lacks
// keeps a new player's value.
TEST_F(CareerTest, MembersAndManagersItDoesNotKnowAreWrittenBackAsTheyWere) {
  std::string error;
  const auto c = player::decode_career(
      R"({"season":2,"trophies":{"gold":1},"staff":{"种植区经理":1,"厨师":4}})", &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->season, 2);
  EXPECT_EQ(c->fame, 0);
  EXPECT_EQ(c->level(Staff::种植区经理), 1);
  EXPECT_EQ(c->level(Staff::管理区经理), 0);
  const std::string again = player::encode_career(*c);
  EXPECT_THAT(again, HasSubstr(R"("厨师":4)"));
  EXPECT_THAT(again, HasSubstr(R"("trophies":{"gold":1})"));
  EXPECT_EQ(player::decode_career(again, nullptr), c);
}

TEST_F(CareerTest, TextThatIsNoCareerIsAnErrorNamingWhy) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{"{\"season\":", "is not JSON"},
           Case{"[1]", "is not a JSON object"},
           Case{R"({"season":"two"})", R"(member "season" holds string)"},
           Case{R"({"earned":true})", R"(member "earned" holds boolean)"},
           Case{R"({"staff":[1]})", R"("staff" holds array, not an object)"},
           Case{R"({"staff":{"种植区经理":1.5}})", R"(the level of "种植区经理" holds number)"},
       }) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(player::decode_career(c.text, &error));
    EXPECT_THAT(error, HasSubstr("the stored career "));
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

TEST_F(CareerTest, AReviewPutsAManagerAboveTheTableDownAndRefusesWhatMakesNoSense) {
  struct Case {
    const char* name;
    Career career;
    const char* refusal;  // "" for none
    std::size_t repairs;
  };
  Career zero_season, negative_fame, no_amount, negative_earned, negative_level, too_high;
  zero_season.season = 0;
  negative_fame.fame = -1;
  no_amount.earned = std::numeric_limits<double>::quiet_NaN();
  negative_earned.earned = -5;
  negative_level = with_staff(0, -1, 0);
  too_high = with_staff(7, 1, 9);
  for (const Case& c : {
           Case{"sound", with_staff(2, 1, 1), "", 0},
           Case{"season 0", zero_season, "its season is 0", 0},
           Case{"negative fame", negative_fame, "its fame is -1", 0},
           Case{"earnings not a number", no_amount, "its earnings (nan)", 0},
           Case{"negative earnings", negative_earned, "its earnings (-5)", 0},
           Case{"negative level", negative_level, R"(the level of "生产区经理" is -1)", 0},
           Case{"above the top", too_high, "", 2},
       }) {
    SCOPED_TRACE(c.name);
    const auto review = player::review_career(c.career);
    EXPECT_THAT(review.refusal, HasSubstr(c.refusal));
    EXPECT_EQ(review.refusal.empty(), std::string_view(c.refusal).empty());
    EXPECT_EQ(review.repairs.size(), c.repairs);
  }
  Career fixed = too_high;
  player::repair_career(fixed);
  EXPECT_EQ(fixed.staff, (std::array<std::int32_t, 3>{2, 1, 1}));
  EXPECT_TRUE(player::review_career(fixed).sound());

  // Without the staff table nothing is known of the managers' tops.
  ConfigParser::reset();
  EXPECT_TRUE(player::review_career(too_high).sound());
}

TEST_F(CareerTest, AStoredTextIsPutRightOrRefusedWithTheReason) {
  auto read = player::read_stored_career(
      R"({"season":2,"staff":{"种植区经理":5,"生产区经理":0,"管理区经理":0}})");
  ASSERT_TRUE(read.career) << read.error;
  EXPECT_EQ(read.career->level(Staff::种植区经理), 2);
  ASSERT_EQ(read.repairs.size(), 1u);
  EXPECT_THAT(read.repairs[0], HasSubstr("above the staff table's top, 2"));

  read = player::read_stored_career(R"({"season":0})");
  EXPECT_FALSE(read.career);
  EXPECT_EQ(read.error, "the stored career makes no sense: its season is 0");
}

// floor(sqrt(earned / 100)): ever slower, and nothing while the season table lacks its numbers.
TEST_F(CareerTest, FameIsAFractionalPowerOfAllTheMoneyEarned) {
  struct Case {
    double earned;
    std::int32_t fame;
  };
  for (const Case& c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{399.9, 1}, Case{400, 2},
                        Case{1e6, 100}, Case{4e6, 200}, Case{-50, 0},
                        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.earned);
    EXPECT_EQ(player::fame_for(c.earned), c.fame);
  }
  Career career;
  career.earned = 1e6;
  career.fame = 60;
  EXPECT_EQ(player::fame_to_gain(career), 40);
  career.fame = 150;  // claimed under tables that counted more: nothing is taken away
  EXPECT_EQ(player::fame_to_gain(career), 0);

  test::load_tables(log_, test::kFixtureProduction);
  EXPECT_EQ(player::fame_for(1e6), 0);
  EXPECT_DOUBLE_EQ(player::fame_multiplier(50), 1.0);
  EXPECT_FALSE(player::season_open(GameGlobal::当前角色()));
}

TEST_F(CareerTest, FameAndManagersMultiplyEveryEarningAndTheOfficeManagerLiftsTheTimeAway) {
  Career c = with_staff(2, 1, 1);
  c.fame = 25;
  EXPECT_FLOAT_EQ(player::staff_value(c, Staff::种植区经理), 2);
  EXPECT_DOUBLE_EQ(player::staff_sale_bonus(c), 0.03);
  EXPECT_DOUBLE_EQ(player::earnings_multiplier(c), 1.25 * 1.03);
  EXPECT_DOUBLE_EQ(player::offline_cap_minutes(c), 150);
  EXPECT_DOUBLE_EQ(player::offline_cap_minutes(Career()), 120);
  EXPECT_DOUBLE_EQ(player::away_pay_bonus(c), 0.05);
  EXPECT_DOUBLE_EQ(player::away_pay_bonus(Career()), 0);

  // The offline earnings count up to the office manager's cap, times the multiplier and the
  // office manager's away pay.
  GameGlobal::当前角色().Init();
  GameGlobal::当前角色().离线时长 = 300;
  GameGlobal::career() = c;
  const double per_minute = GameGlobal::当前角色().离线1分钟收益();
  EXPECT_DOUBLE_EQ(GameGlobal::获取离线收益(), 150 * per_minute * 1.25 * 1.03 * 1.05);
}

TEST_F(CareerTest, AManagersPriceIsItsNextLevelsUntilItsTop) {
  struct Case {
    Staff staff;
    std::int32_t level;
    std::optional<double> price;
  };
  for (const Case& c : {Case{Staff::种植区经理, 0, 100}, Case{Staff::种植区经理, 1, 200},
                        Case{Staff::种植区经理, 2, std::nullopt},
                        Case{Staff::管理区经理, 1, std::nullopt}}) {
    SCOPED_TRACE(std::string(data::name(c.staff)) + " at " + std::to_string(c.level));
    Career career;
    career.staff[data::index(c.staff)] = c.level;
    EXPECT_EQ(player::staff_price(career, c.staff), c.price);
  }
}

TEST_F(CareerTest, TheSeasonOpensAtItsStars) {
  PlayerData record;
  record.当前星级 = 3;
  EXPECT_FALSE(player::season_open(record));
  record.当前星级 = 4;
  EXPECT_TRUE(player::season_open(record));
  EXPECT_EQ(player::stars_to_open_season(), 4);
}

// Selling the factory: the career claims the fame and counts a season; the record is a new
// player's but for the tutorial, the boosts running and the time of the last presence.
TEST_F(CareerTest, ANewSeasonKeepsWhatItKeepsAndStartsTheRestAgain) {
  PlayerData record;
  record.Init();
  record.金币(123456);
  record.科技数据.find("采集速度")->等级 = 2;
  record.科技数据.find("种植区")->等级 = 7;
  record.科技数据.find("生产线2")->解锁状态 = true;
  record.奶厂解锁牛等级 = 2;
  record.晾晒场电池组等级 = 1;
  record.巧克力店装饰等级 = 1;
  record.当前星级 = 5;
  record.已完成任务ID = {1, 2};
  record.已领取奖励任务ID = {1};
  record.新手引导已完成 = true;
  record.采集加速比例 = 1.75f;
  record.货车加速比例 = 1.25f;
  record.离线时间 = player::DateTime::from(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1});
  Career career = with_staff(2, 1, 0);
  career.season = 4;
  career.fame = 30;
  career.earned = 1e6;

  const PlayerData before = record;
  player::start_new_season(record, career);

  PlayerData expected;
  expected.Init();
  expected.新手引导已完成 = true;
  expected.采集加速比例 = 1.75f;
  expected.货车加速比例 = 1.25f;
  expected.离线时间 = before.离线时间;
  EXPECT_EQ(record, expected);
  EXPECT_EQ(career.season, 5);
  EXPECT_EQ(career.fame, 100);
  EXPECT_EQ(career.staff, (std::array<std::int32_t, 3>{2, 1, 0}));
  EXPECT_DOUBLE_EQ(career.earned, 1e6);
}

}  // namespace
