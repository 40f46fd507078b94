#pragma once
// The real game booted for the goods chain: stepping at a fixed dt until something holds, the
// player's technology levels set directly, trucks put where a test needs them, and the
// production table with rows added for values the shipped table never takes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chain/factory/truck.hpp"
#include "data/vocabulary.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "tests/data/table_fixture.hpp"
#include "tests/support/stepping.hpp"
#include "tests/world/world_fixture.hpp"
#include "world/game_init.hpp"

namespace test {

class ChainTest : public WorldTest {
 protected:
  static constexpr float kDt = 1.0f / 30;
  using State = GameGlobal::货车状态;

  void SetUp() override { boot(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine().step(kDt);
  }
  void step_seconds(double seconds) { step(static_cast<int>(std::lround(seconds / kDt))); }
  // The wait of tests/support/stepping.hpp, on this engine at kDt.
  template <class Holds>
  bool check_then_step_until(Holds&& holds, double max_seconds) {
    return test::check_then_step_until(engine(), kDt, holds, max_seconds);
  }

  static void set_level(data::Tech tech, std::int32_t level) {
    GameGlobal::当前角色().科技数据.find(tech)->等级 = level;
  }

  // The first n trucks of the map on the road, past their first frame.
  void show_trucks(std::int32_t n) {
    set_level(data::Tech::货车数量, n);
    owner().刷新游戏数据();
    step();
  }
  货车& truck(std::size_t i) { return *owner().货车列表.at(i)->get<货车>(); }
  // The truck stands where `at` is, in `state`, with no road left and `load` on board.
  static void put(货车& t, const platform::engine::ObjectRef& at, State state, float load = 0) {
    t.目标路径.clear();
    t.路径索引 = 0;
    t.object().set_position(at->position());
    t.target = at;
    t.state = state;
    t.当前货物量 = load;
  }
  // At the end of the delivery road, waiting for a delivery place.
  void put_at_turn(货车& t, float load) {
    put(t, owner().货车交付路径.back(), State::到交货队列拐点, load);
  }
  // Still where it stands, in a state no behaviour leaves, until a test puts it somewhere.
  void park(货车& t) { put(t, platform::engine::ObjectRef(&t.object()), State::找空闲货车装货点); }
  // At the end of the loading road, waiting for a loading place.
  void put_at_loading_road_end(货车& t) {
    put(t, owner().货车装货路径.back(), State::找空闲货车排队点);
  }

  // The shipped production table again, with these rows after it.
  void add_production_rows(const std::string& rows) { load_shipped_tables_with(engine(), rows); }
};

}  // namespace test
