// Each engine's game state: the part its names reach while it runs, made once, kept apart from
// another engine's, and let go in the reverse order of making.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_state.hpp"
#include "probe.hpp"

using namespace engine_test;

namespace {

struct Counter {
  int value = 0;
};

std::vector<std::string>& goings() {
  static std::vector<std::string> list;
  return list;
}

// Made after Counter when asked for first; reaches it as it goes.
struct Watcher {
  Watcher() { platform::engine::GameState::current().get<Counter>(); }
  ~Watcher() {
    goings().push_back("watcher saw " +
                       std::to_string(platform::engine::GameState::current().get<Counter>().value));
  }
};

TEST(GameState, EachEngineReachesItsOwnPartsWhileItRuns) {
  TestEngine a;
  TestEngine b;
  // The engine made last is current until another runs.
  platform::engine::GameState::current().get<Counter>().value = 2;
  EXPECT_EQ(&platform::engine::GameState::current(), &b.engine.game_state());
  a.step();
  EXPECT_TRUE(a.engine.game_state().is_current());
  EXPECT_EQ(platform::engine::GameState::current().get<Counter>().value, 0);
  platform::engine::GameState::current().get<Counter>().value = 1;
  b.step();
  EXPECT_EQ(platform::engine::GameState::current().get<Counter>().value, 2);
  EXPECT_EQ(a.engine.game_state().get<Counter>().value, 1);
  // One part of a type, made once.
  EXPECT_EQ(&b.engine.game_state().get<Counter>(), &b.engine.game_state().get<Counter>());
}

// The game's names go through per_game, which keeps the current state's part at hand: it must
// follow every change of the current state, and never reach a part that is gone.
TEST(GameState, PerGameFollowsTheCurrentState) {
  using platform::engine::per_game;
  auto a = std::make_unique<TestEngine>();
  TestEngine b;
  per_game<Counter>().value = 2;
  a->step();
  EXPECT_EQ(per_game<Counter>().value, 0);
  per_game<Counter>().value = 1;
  // A part made while its state is not current is reached once that state is.
  platform::engine::GameState other;
  other.get<Counter>().value = 3;
  {
    platform::engine::GameState::Scope scope(other);
    EXPECT_EQ(per_game<Counter>().value, 3);
  }
  EXPECT_EQ(per_game<Counter>().value, 1);
  b.step();
  EXPECT_EQ(&per_game<Counter>(), &b.engine.game_state().get<Counter>());
  EXPECT_EQ(per_game<Counter>().value, 2);
  // The current engine gone, the names reach a state of their own, made afresh.
  a->step();
  a.reset();
  EXPECT_EQ(&per_game<Counter>(), &platform::engine::GameState::current().get<Counter>());
  EXPECT_NE(&per_game<Counter>(), &b.engine.game_state().get<Counter>());
}

TEST(GameState, ScopeLendsAStateAndGivesTheFormerBack) {
  TestEngine a;
  platform::engine::GameState other;
  {
    platform::engine::GameState::Scope scope(other);
    EXPECT_TRUE(other.is_current());
  }
  EXPECT_TRUE(a.engine.game_state().is_current());
}

TEST(GameState, PartsGoInTheReverseOrderOfMakingWhileTheirStateIsCurrent) {
  goings().clear();
  {
    TestEngine t;
    t.engine.game_state().get<Watcher>();
    t.engine.game_state().get<Counter>().value = 7;
  }
  EXPECT_EQ(goings(), std::vector<std::string>{"watcher saw 7"});
  // The engine gone, its state is no longer reached.
  EXPECT_EQ(platform::engine::GameState::current().get<Counter>().value, 0);
}

TEST(GameState, AnEngineGoingGivesTheCurrentStateBack) {
  TestEngine a;
  auto b = std::make_unique<TestEngine>();
  a.step();
  b.reset();
  EXPECT_TRUE(a.engine.game_state().is_current());
  // The one made last replaces the one before it, and stays current once that one is gone.
  auto c = std::make_unique<TestEngine>();
  auto d = std::make_unique<TestEngine>();
  c.reset();
  EXPECT_TRUE(d->engine.game_state().is_current());
}

}  // namespace
