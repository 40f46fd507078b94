/*
 * Checks what a new player record holds and how the game's working values are derived from it. A
 * technology's level picks a table row, a boost may scale the row's value, and the capacities,
 * area sums and offline earnings are worked out from such values. The tests change levels straight
 * in the record, without a purchase, and read the values again at once. Most use the fixture's own
 * record, while the last one needs the shared record that GameGlobal saves.
 */
#include "player/player_data.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/player/fixture_table.hpp"

using data::Tech;

namespace {

class PlayerDataTest : public test::FixtureTablesTest {
 protected:
  void SetUp() override {
    FixtureTablesTest::SetUp();
    record_.Init();
  }
  // The result of find is used unchecked, so the technology must be in the record; Init in SetUp
  // puts it there.
  void set_level(Tech tech, int level) { record_.科技数据.find(tech)->等级 = level; }

  PlayerData record_;
};

TEST(PlayerDataNew, InitGivesTheStartingStateOnce) {
  // This test runs without the fixture, so it clears the shared state itself.
  GameGlobal::reset();
  PlayerData record;
  EXPECT_EQ(record.金币(), 0);
  EXPECT_TRUE(record.科技数据.empty());
  record.Init();
  EXPECT_EQ(record.金币(), 300);
  ASSERT_EQ(record.科技数据.size(), data::kTechCount);
  std::size_t i = 0;
  for (const auto& [name, state] : record.科技数据) {
    // The position in the map is cast to a Tech, so the map's order must match the enum's, counted
    // from 0.
    const Tech tech = static_cast<Tech>(i++);
    EXPECT_EQ(name, data::name(tech));
    EXPECT_EQ(state, Technological(data::starts_locked(tech) ? 0 : 1, !data::starts_locked(tech)))
        << name;
  }
  EXPECT_EQ(record.当前阶段, 1);
  EXPECT_EQ(record.采集加速比例, 1.0f);

  // A second Init must leave a filled record alone: the money stays 5 and does not go back to 300.
  record.金币(5);
  record.科技数据.find(Tech::种植区)->等级 = 4;
  record.Init();
  EXPECT_EQ(record.金币(), 5);
  EXPECT_EQ(record.科技数据.level(Tech::种植区), 4);
}

TEST_F(PlayerDataTest, NewPlayerValuesComeFromTheLevelRows) {
  EXPECT_FLOAT_EQ(record_.采集速度(), 7);
  EXPECT_EQ(record_.人工数量(), 2);
  EXPECT_EQ(record_.叉车容量(), 6);
  EXPECT_EQ(record_.叉车数量(), 2);
  EXPECT_EQ(record_.生长时间(), 10);
  EXPECT_EQ(record_.货车容量(), 10);
  EXPECT_EQ(record_.货车数量(), 3);
  EXPECT_EQ(record_.生产线1容量(), 20);
  EXPECT_EQ(record_.生产线2容量(), 0);  // its level-0 row
  EXPECT_EQ(record_.生产线3容量(), 0);  // no level-0 row
  EXPECT_EQ(record_.生产线容量(), 20);
  EXPECT_EQ(record_.商品售价(), 5);
  EXPECT_EQ(record_.工人移动速度(), 4);
  EXPECT_EQ(record_.叉车移动速度(), 8);
  EXPECT_EQ(record_.货车移动速度(), 6);  // read from 卡车移动速度
  EXPECT_EQ(record_.牛奶巧克力价格(), 0);
  EXPECT_TRUE(record_.生产线1());
  EXPECT_FALSE(record_.生产线2());
  EXPECT_FALSE(record_.生产线3());
  EXPECT_FALSE(record_.牛奶生产线());
  EXPECT_FALSE(record_.搅拌机());
  EXPECT_EQ(record_.生产线数量(), 1);
  EXPECT_EQ(record_.生产线条数(), 1);
}

TEST_F(PlayerDataTest, LevelAndBoostChangesActAtTheNextRead) {
  set_level(Tech::采集速度, 2);
  EXPECT_FLOAT_EQ(record_.采集速度(), 3.5f);
  set_level(Tech::采集速度, 7);
  EXPECT_EQ(record_.采集速度(), 0) << "no row at that level";

  set_level(Tech::采集速度, 1);
  record_.采集加速比例 = 1.75f;
  record_.叉车加速比例 = 1.25f;
  record_.货车加速比例 = 1.25f;
  // The harvest time is divided by its boost, 7 / 1.75 = 4, while the speeds are multiplied, 8 x
  // 1.25 = 10 and 6 x 1.25 = 7.5.
  EXPECT_FLOAT_EQ(record_.采集速度(), 4.0f) << "the harvest boost shortens the harvest";
  EXPECT_FLOAT_EQ(record_.叉车移动速度(), 10.0f);
  EXPECT_FLOAT_EQ(record_.货车移动速度(), 7.5f);
  EXPECT_EQ(record_.工人移动速度(), 4) << "no boost for walking";

  // Dividing the 7 by this 0 would give infinity, so the boost has to be left out.
  record_.采集加速比例 = 0;
  EXPECT_FLOAT_EQ(record_.采集速度(), 7) << "a broken multiplier is taken as none";
}

TEST_F(PlayerDataTest, OpenLinesFollowTheHighestOpenLine) {
  set_level(Tech::生产线3, 1);
  EXPECT_EQ(record_.生产线条数(), 3) << "line 3 open, line 2 closed";
  EXPECT_EQ(record_.生产线数量(), 2);
  set_level(Tech::生产线2, 1);
  set_level(Tech::生产线3, 0);
  EXPECT_EQ(record_.生产线条数(), 2);
  EXPECT_EQ(record_.生产线容量(), 35);
}

TEST_F(PlayerDataTest, EarningsPerOfflineMinuteIgnoreBoosts) {
  // 5 x ((20 + (6 x 2 + 10 x 3)) / 3) x 0.1
  const float expected = 5.0f * ((20.0f + (12.0f + 30.0f)) / 3.0f) * 0.1f;
  EXPECT_EQ(record_.离线1分钟收益(), expected);
  record_.采集加速比例 = 1.75f;
  record_.叉车加速比例 = 1.25f;
  record_.货车加速比例 = 1.25f;
  EXPECT_EQ(record_.离线1分钟收益(), expected);
}

TEST_F(PlayerDataTest, AreaSumsCountTheAreasOwnTechnologies) {
  // The area's own level is left out: five planting technologies at level 1 give 5. In production
  // three of the six start locked at 0, which leaves 3.
  EXPECT_EQ(record_.当前总区域等级("种植区"), 5);
  EXPECT_EQ(record_.当前总区域等级("生产区"), 3);
  EXPECT_EQ(record_.当前总区域等级("管理区"), 4);
  set_level(Tech::搅拌机, 1);
  set_level(Tech::生产线3, 2);
  EXPECT_EQ(record_.当前总区域等级("生产区"), 6) << "six technologies";
  for (const char* other : {"", "采集速度", "办公室"}) EXPECT_EQ(record_.当前总区域等级(other), 0);

  EXPECT_EQ(record_.当前区域最大等级("种植区"), 2 + 3 + 2 + 2 + 1);
  EXPECT_EQ(record_.当前区域最大等级("生产区"), 2 + 2 + 2) << "locked ones without a row count 0";
  EXPECT_EQ(record_.当前区域最大等级("管理区"), 2 + 2 + 2 + 2);
  // The maximum follows the area's current level, so raising the area can lower it, here from 6 to
  // 2.
  set_level(Tech::生产区, 2);
  EXPECT_EQ(record_.当前区域最大等级("生产区"), 1 + 1) << "only the rows at area level 2";
  EXPECT_EQ(record_.当前区域最大等级("采集速度"), 0);
}

TEST_F(PlayerDataTest, AllFacilitiesBought) {
  EXPECT_FALSE(record_.其他设施全部解锁());
  // Four of the five facilities are bought here, which is not yet enough.
  record_.奶厂解锁牛等级 = record_.晾晒场电池组等级 = 2;
  record_.办公室装饰等级 = record_.前台装饰等级 = 1;
  EXPECT_FALSE(record_.其他设施全部解锁());
  record_.巧克力店装饰等级 = 1;
  EXPECT_TRUE(record_.其他设施全部解锁());
}

TEST_F(PlayerDataTest, LevelUpToMaxRaisesEverythingThenRefreshesAndSaves) {
  std::vector<std::string> order;
  // The callback holds a reference to the local order, so it must not be called once this test has
  // ended.
  GameGlobal::world_refresh() = [&] {
    order.push_back("refresh");
    EXPECT_FALSE(preferences_.has(GameGlobal::kRecordKey)) << "refresh comes before the save";
  };
  GameGlobal::当前角色().Init();
  PlayerData& record = GameGlobal::当前角色();
  record.levelUptoMax();

  for (Tech area : data::kAreas) EXPECT_EQ(record.科技数据.level(area), 10);
  EXPECT_EQ(record.科技数据.level(Tech::采集速度), 3);
  EXPECT_EQ(record.科技数据.level(Tech::人工数量), 3);
  EXPECT_EQ(record.科技数据.level(Tech::叉车容量), 1) << "no row at area level 10";
  EXPECT_FALSE(record.科技数据.find(Tech::生产线2)->解锁状态);
  EXPECT_TRUE(record.其他设施全部解锁());
  EXPECT_EQ(record.当前星级, GameGlobal::最大星级);
  // One refresh covers the whole rise, not one for each level raised.
  EXPECT_EQ(order, std::vector<std::string>{"refresh"});
  EXPECT_TRUE(preferences_.has(GameGlobal::kRecordKey));
}

}  // namespace
