#pragma once
// The real game booted on the shipped assets with the preferences in memory, stepped at a
// fixed 1/30 s, with the handles the chain's tests reach for: the world owner, the record's
// levels, and stepping for a time or until something holds.

#include <gtest/gtest.h>

#include <memory>

#include "data/production_table.hpp"
#include "data/vocabulary.hpp"
#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/stepping.hpp"
#include "world/game_init.hpp"

namespace test {

class RawChainTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 30;

  RawChainTest() : game_(make_game_engine()) {}

  platform::engine::Engine& engine() { return game_->engine; }
  GameInit& world() { return *GameInit::Ptr(); }
  PlayerData& record() { return GameGlobal::当前角色(); }

  void set_level(data::Tech tech, int level) { record().科技数据.find(tech)->等级 = level; }
  // A count the shipped table stops short of (forklifts numbered 9 and up, say): rows after it
  // so that each level up to `top` counts that many.
  void allow_count(data::Tech tech, int top) {
    const std::string area(data::name(data::area_of(tech)));
    const std::string name(data::name(tech));
    int level = 1;
    while (生产配置表::row(tech, level)) ++level;
    std::string rows;
    for (; level <= top; ++level) {
      const std::string l = std::to_string(level);
      rows += area + "\t" + name + "\tx\t" + l + "\t" + l + "\t0\t" + l + "\t" + area + "\t1\n";
    }
    load_shipped_tables_with(engine(), rows);
  }
  // The levels take effect at once; the refresh shows the workers and vehicles they call for.
  void refresh() { world().刷新游戏数据(); }

  void step() { engine().step(kDt); }
  void step_for(double seconds) {
    const double end = engine().time() + seconds;
    while (engine().time() + kDt / 2 < end) step();
  }
  // The wait of tests/support/stepping.hpp, on this engine at kDt.
  template <class Holds>
  bool check_then_step_until(Holds&& holds, double max_seconds) {
    return test::check_then_step_until(engine(), kDt, holds, max_seconds);
  }

  std::unique_ptr<Game> game_;
};

}  // namespace test
