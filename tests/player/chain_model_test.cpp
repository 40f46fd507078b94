// The chain's steady pace on the shipped tables, as the technology panel and the greedy player
// read it: the slowest station sets the sales, a level elsewhere adds nothing a player would
// notice, the price always pays, near the balance of the lines and the trucks both count, and
// the stars' bonus is in every figure.

#include "player/chain_model.hpp"

#include <gtest/gtest.h>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/resources.hpp"
#include "player/player_data.hpp"
#include "player/technology_offers.hpp"

using data::Tech;

namespace {

class ChainModel : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.set_stderr_level(platform::engine::LogLevel::off);
    platform::engine::ResourceStore store(COCOA_ASSETS, log_);
    ConfigParser::LoadAll(store, log_);
    record_.Init();
  }
  void TearDown() override { ConfigParser::reset(); }

  bool adds(Tech tech) {
    const auto gain = player::next_level_gain(record_, tech);
    return gain && player::noticeable(*gain, player::chain_pace(record_).sales_per_minute);
  }

  platform::engine::Log log_;
  PlayerData record_;
};

TEST_F(ChainModel, ANewPlayersForkliftHoldsTheChainBack) {
  const player::ChainPace pace = player::chain_pace(record_);
  EXPECT_EQ(pace.bottleneck, player::Station::forklifts);
  EXPECT_GT(pace.sales_per_minute, 0);
  struct Case {
    Tech tech;
    bool adds;
  };
  for (const Case& c : {Case{Tech::采集速度, false}, Case{Tech::工人移动速度, false},
                        Case{Tech::生长时间, false}, Case{Tech::货车容量, false},
                        Case{Tech::叉车容量, true}, Case{Tech::叉车数量, true},
                        Case{Tech::商品售价, true}, Case{Tech::牛奶巧克力, true}}) {
    SCOPED_TRACE(data::name(c.tech));
    EXPECT_EQ(adds(c.tech), c.adds);
  }
}

TEST_F(ChainModel, ThePriceAlwaysPaysItsShareAndTheTopAddsNone) {
  const double sales = player::chain_pace(record_).sales_per_minute;
  const double price = record_.商品售价();
  PlayerData next = record_;
  next.科技数据.find(Tech::商品售价)->等级 += 1;
  EXPECT_NEAR(*player::next_level_gain(record_, Tech::商品售价),
              sales * (next.商品售价() / price - 1), 1e-6 * sales);
  const auto top = 生产配置表::level_range(Tech::采集速度)->second;
  record_.科技数据.find(Tech::采集速度)->等级 = top;
  EXPECT_FALSE(player::next_level_gain(record_, Tech::采集速度)) << "nothing above the top";
}

// With what the lines make close to what the trucks carry, a level of either adds.
TEST_F(ChainModel, NearTheBalanceBothSidesCount) {
  for (Tech area : data::kAreas) record_.科技数据.find(area)->等级 = 5;
  const std::pair<Tech, int> levels[] = {{Tech::采集速度, 15}, {Tech::人工数量, 6},
                                         {Tech::叉车容量, 15}, {Tech::叉车数量, 4},
                                         {Tech::生长时间, 5},  {Tech::工人移动速度, 10},
                                         {Tech::叉车移动速度, 10}, {Tech::货车数量, 4},
                                         {Tech::卡车移动速度, 10}, {Tech::生产线1, 15}};
  for (const auto& [tech, level] : levels) record_.科技数据.find(tech)->等级 = level;
  const auto& goods = player::chain_pace(record_).goods_per_minute;
  const double made = std::min(goods[0], std::min(goods[1], goods[2]));
  const double carried = goods[std::size_t(player::Station::trucks)];
  ASSERT_LT(std::max(made, carried) / std::min(made, carried), 1.5) << "near the balance";
  EXPECT_TRUE(adds(Tech::货车数量));
  EXPECT_TRUE(adds(Tech::叉车容量));
}

TEST_F(ChainModel, EveryStarAddsItsShareToTheSales) {
  const double plain = player::chain_pace(record_).sales_per_minute;
  record_.当前星级 = 3;
  EXPECT_NEAR(player::chain_pace(record_).sales_per_minute, plain * (1 + 3 * player::kStarBonus),
              1e-9 * plain);
}

// A purchase that earns a star adds the star's share of every sale too.
TEST_F(ChainModel, APurchaseThatEarnsAStarCountsItsBonus) {
  for (Tech area : data::kAreas) record_.科技数据.find(area)->等级 = 4;
  record_.当前星级 = 1;  // every area at Lv.4
  PlayerData bought = record_;
  bought.奶厂解锁牛等级 = bought.晾晒场电池组等级 = 2;
  bought.办公室装饰等级 = bought.前台装饰等级 = bought.巧克力店装饰等级 = 1;
  EXPECT_NEAR(player::purchase_gain(record_, bought),
              player::chain_pace(record_).sales_per_minute * player::kStarBonus / 1.1, 1e-6);
}

}  // namespace
