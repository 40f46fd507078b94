// The full factory's frames (every count at its top, some game minutes in) make no allocation
// on the game's thread. Every frame is checked except those in which an object is made or
// destroyed: a template's objects and components are allocated by nature (the money effect of
// a sale, for one). Saves are checked like any frame (the record is written over the buffer of
// the last save), and so are the frames whose info lines the shipped game, which keeps
// warnings only, never formats.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"
#include "tests/steady_tick/counting_new.hpp"
#include "tests/world/world_fixture.hpp"

namespace {

constexpr float kDt = 1.0f / 60;

struct Frame {
  int index = 0;
  std::size_t allocations = 0;
  bool objects_made_or_destroyed = false;
  bool record_saved = false;
  bool steady() const { return !objects_made_or_destroyed; }
};

void PrintTo(const Frame& f, std::ostream* out) {
  *out << "frame " << f.index << ": " << f.allocations << " allocations";
}

class SteadyTick : public test::WorldTest {
 protected:
  void SetUp() override {
    boot();
    engine().log().set_capture(platform::engine::LogLevel::warning);
    GameGlobal::当前角色().新手引导已完成 = true;
    GameGlobal::当前角色().levelUptoMax();
    if (auto* stage = engine().service<platform::ui::Stage>()) stage->click("点击进入游戏按钮");
  }
  void step_seconds(double seconds) {
    for (double t = 0; t < seconds; t += kDt) engine().step(kDt);
  }
  std::optional<std::string> stored_record() {
    return engine().preferences().get(GameGlobal::kRecordKey);
  }
  // The next `count` frames, each with its allocations and what happened in it.
  std::vector<Frame> frames(int count) {
    std::vector<Frame> out;
    auto& scene = engine().scene();
    auto record = stored_record();
    for (int f = 0; f < count; ++f) {
      Frame frame{f};
      const std::uint64_t made = scene.objects_made(), destroyed = scene.objects_destroyed();
      {
        test::CountedAllocations counted;
        engine().step(kDt);
        frame.allocations = counted.count();
      }
      frame.objects_made_or_destroyed =
          scene.objects_made() != made || scene.objects_destroyed() != destroyed;
      auto now = stored_record();
      frame.record_saved = now != record;
      record = std::move(now);
      out.push_back(frame);
    }
    return out;
  }
};

// Every frame of five game minutes after a warm-up, so that rare paths (a queue sorted when a
// forklift comes back, a list that grows once) are met too.
TEST_F(SteadyTick, NoSteadyFrameOfFiveGameMinutesOfTheFullFactoryAllocates) {
  step_seconds(120);
  engine().log().clear_capture();
  const std::vector<Frame> all = frames(5 * 60 * 60);
  std::vector<Frame> steady, allocating;
  std::size_t steady_saves = 0;
  for (const Frame& f : all) {
    if (!f.steady()) continue;
    steady.push_back(f);
    steady_saves += f.record_saved;
    if (f.allocations > 0 && allocating.size() < 10) allocating.push_back(f);
  }
  // Only the frames of a sale's effects are left out, and the saves are among those checked.
  EXPECT_GT(steady.size(), all.size() * 9 / 10);
  EXPECT_GT(steady_saves, 5u * 60 / 5 / 2);
  EXPECT_THAT(allocating, testing::IsEmpty());
  // The game plays these minutes without a warning: one would be a fault of its own.
  for (const auto& line : engine().log().captured()) ADD_FAILURE() << "logged: " << line.text;
}

}  // namespace
