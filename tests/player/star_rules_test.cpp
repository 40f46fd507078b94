// The five stars and their rules: each earned once its rule holds, whatever the order; the count
// caught up with the rules and never lowered; the first rule not yet held is the next star.

#include "player/star_rules.hpp"

#include <gtest/gtest.h>

#include "player/player_data.hpp"
#include "tests/player/fixture_table.hpp"

using data::Tech;

namespace {

using StarRules = test::FixtureTablesTest;

void every_area_at(PlayerData& r, std::int32_t level) {
  for (Tech area : data::kAreas) r.科技数据.find(area)->等级 = level;
}
void every_facility(PlayerData& r) {
  r.奶厂解锁牛等级 = r.晾晒场电池组等级 = 2;
  r.办公室装饰等级 = r.前台装饰等级 = r.巧克力店装饰等级 = 1;
}
// Every technology at its top in the fixture's table, the areas at 10.
void whole_factory(PlayerData& r) {
  every_area_at(r, 10);
  for (Tech area : data::kAreas)
    for (Tech t : data::techs_of(area)) {
      const auto range = 生产配置表::level_range(t);
      r.科技数据.find(t)->等级 = range ? range->second : 0;
    }
}

TEST_F(StarRules, EachRuleEarnsItsStarWhateverTheOrder) {
  struct Case {
    const char* name;
    void (*make)(PlayerData&);
    std::int32_t stars;
    const char* next;  // the next rule's kind, "" when every star is earned
  };
  const Case cases[] = {
      {"a new player", [](PlayerData&) {}, 0, "every area at Lv.4"},
      {"one area at the top", [](PlayerData& r) { r.科技数据.find(Tech::种植区)->等级 = 10; }, 0,
       "every area at Lv.4"},
      {"every area at Lv.4", [](PlayerData& r) { every_area_at(r, 4); }, 1, "every area at Lv.7"},
      {"every facility first", [](PlayerData& r) { every_facility(r); }, 1, "every area at Lv.4"},
      {"every area at Lv.7 and every facility",
       [](PlayerData& r) {
         every_area_at(r, 7);
         every_facility(r);
       },
       3, "every area at Lv.10"},
      {"the whole factory without a facility", [](PlayerData& r) { whole_factory(r); }, 4,
       "every facility"},
      {"everything",
       [](PlayerData& r) {
         whole_factory(r);
         every_facility(r);
       },
       5, ""},
  };
  const auto rule_name = [](const player::StarRule* rule) -> std::string {
    if (!rule) return "";
    if (rule->kind == player::StarRule::Kind::every_facility) return "every facility";
    if (rule->kind == player::StarRule::Kind::whole_factory) return "the whole factory";
    return "every area at Lv." + std::to_string(rule->area_level);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData r;
    r.Init();
    c.make(r);
    EXPECT_EQ(player::stars_earned(r), c.stars);
    EXPECT_EQ(rule_name(player::next_star_rule(r)), c.next);
  }
}

TEST_F(StarRules, TheCountIsCaughtUpAndNeverLowered) {
  PlayerData r;
  r.Init();
  every_area_at(r, 7);
  EXPECT_TRUE(player::catch_up_stars(r));
  EXPECT_EQ(r.当前星级, 2);
  EXPECT_FALSE(player::catch_up_stars(r)) << "nothing new";
  r.当前星级 = 5;  // a record from other rules
  EXPECT_FALSE(player::catch_up_stars(r));
  EXPECT_EQ(r.当前星级, 5);
}

}  // namespace
