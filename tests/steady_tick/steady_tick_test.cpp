// The full factory's frame (every count at its top, some game minutes in) makes no allocation
// on the game's thread, unless one of the events that allocate by nature happens in it: an
// object made or destroyed (the money effect of a sale, for one), the record saved (encoded
// anew, every 5 seconds and at each sale) or a log line written.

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
  bool log_written = false;
  bool steady() const { return !objects_made_or_destroyed && !record_saved && !log_written; }
};

void PrintTo(const Frame& f, std::ostream* out) {
  *out << "frame " << f.index << ": " << f.allocations << " allocations";
}

class SteadyTick : public test::WorldTest {
 protected:
  void SetUp() override {
    boot();
    GameGlobal::当前角色.新手引导已完成 = true;
    GameGlobal::当前角色.levelUptoMax();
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
      const std::size_t lines = engine().log().captured().size();
      {
        test::CountedAllocations counted;
        engine().step(kDt);
        frame.allocations = counted.count();
      }
      frame.objects_made_or_destroyed =
          scene.objects_made() != made || scene.objects_destroyed() != destroyed;
      frame.log_written = engine().log().captured().size() != lines;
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
  const std::vector<Frame> all = frames(5 * 60 * 60);
  std::vector<Frame> steady, allocating;
  for (const Frame& f : all) {
    if (!f.steady()) continue;
    steady.push_back(f);
    if (f.allocations > 0 && allocating.size() < 10) allocating.push_back(f);
  }
  // Most frames are steady: sales, saves and effects are the exception.
  EXPECT_GT(steady.size(), all.size() * 9 / 10);
  EXPECT_THAT(allocating, testing::IsEmpty());
}

}  // namespace
