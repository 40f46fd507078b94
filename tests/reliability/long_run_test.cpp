// A whole game day of the factory at its top, every count at its cap and every boost taken as
// soon as it is offered: what the game keeps does not grow with play time, the chain keeps
// selling, and the log writes about the same each hour and rotates its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/ui/stage.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "tests/support/files.hpp"
#include "tests/support/game_engine.hpp"

namespace fs = std::filesystem;

namespace {

// A large step that the game takes as it takes 1/30 s (the chain sells 62 times in the first
// game hour against 66), so that a day takes minutes under the sanitizers, not half an hour.
constexpr float kDt = 0.25f;
constexpr int kHours = 24;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes allocated now (part of its runtime's interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return 0;
#endif
}

// What is sampled each game hour.
struct Sample {
  std::size_t objects, slots, ticking, animated, destructions, timers, spawned;
  std::size_t heap;          // bytes allocated, where the address sanitizer counts them
  int sales;                 // in that hour
  std::uintmax_t log_bytes;  // written to the log in that hour
  std::uintmax_t log_files;  // the log and its rotated copy on disk
};

TEST(LongRun, ADayAtTheTopWithEveryBoostStaysFlatKeepsSellingAndBoundsItsLog) {
  const test::TestFolder data("cocoa-long");
  const auto start = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1};
  auto game = test::make_game_engine({.data_dir = data,
                                      .before_start =
                                          [&](platform::engine::Engine& engine) {
                                            engine.clock().fix_utc(start);
                                            PlayerData record;
                                            record.Init();
                                            record.levelUptoMax();
                                            record.新手引导已完成 = true;
                                            record.离线时间 = player::DateTime::from(start);
                                            engine.preferences().set(GameGlobal::kRecordKey,
                                                                     player::encode_record(record));
                                          },
                                      .capture = platform::engine::LogLevel::off});
  auto& engine = game->engine;
  auto& log = engine.log();
  constexpr std::uintmax_t kLogFileBytes = 4u << 20;
  ASSERT_TRUE(
      log.open_file(data / "cocoa-factory.log", platform::engine::LogLevel::info, kLogFileBytes));
  auto& stage = *engine.service<platform::ui::Stage>();
  auto click = [&](std::string_view name) {
    const bool clicked = stage.click(name);
    stage.clear_pointer();
    return clicked;
  };
  engine.step(kDt);
  ASSERT_TRUE(click("点击进入游戏按钮"));

  const int frames_per_minute = static_cast<int>(60 / kDt);
  double last_sale = 0, longest_gap = 0;
  int sales = 0;
  std::uintmax_t last_main_bytes = 0;
  std::vector<Sample> samples;
  for (int minute = 1; minute <= kHours * 60; ++minute) {
    // Every boost on offer, and the double earnings of the video.
    for (const auto& [entry, button] : {std::pair{"采集加速显示按钮", "采集加速按钮"},
                                        std::pair{"叉车加速显示按钮", "叉车加速按钮"},
                                        std::pair{"货车加速显示按钮", "货车加速按钮"},
                                        std::pair{"视频激励显示按钮", "视频激励按钮"}})
      if (click(entry)) click(button);
    for (int f = 0; f < frames_per_minute; ++f) {
      const double money = GameGlobal::当前角色().金币();
      engine.step(kDt);
      // Only a truck's delivery adds money between the clicks.
      if (GameGlobal::当前角色().金币() > money) {
        if (engine.time() > 600) longest_gap = std::max(longest_gap, engine.time() - last_sale);
        last_sale = engine.time();
        ++sales;
      }
    }
    if (minute % 60 != 0) continue;
    const auto sizes = engine.scene().sizes();
    // The file rotates at most once an hour: then the rotated copy is what it held before.
    const std::uintmax_t main_bytes = fs::file_size(data / "cocoa-factory.log");
    const std::uintmax_t rotated_bytes =
        fs::exists(data / "cocoa-factory.log.1") ? fs::file_size(data / "cocoa-factory.log.1") : 0;
    const std::uintmax_t bytes = main_bytes >= last_main_bytes
                                     ? main_bytes - last_main_bytes
                                     : rotated_bytes - last_main_bytes + main_bytes;
    last_main_bytes = main_bytes;
    const std::uintmax_t files = main_bytes + rotated_bytes;
    samples.push_back({engine.scene().object_count(), sizes.slots, sizes.ticking, sizes.animated,
                       sizes.destructions, engine.scheduler().pending(),
                       GameGlobal::实例化物体().size(), allocated_bytes(), sales, bytes, files});
    sales = 0;
  }
  for (std::size_t h = 0; h < samples.size(); ++h) {
    const Sample& s = samples[h];
    std::printf(
        "hour %2zu: objects %zu slots %zu ticking %zu animated %zu destructions %zu "
        "timers %zu spawned %zu heap %zu sales %d log %ju bytes, files %ju\n",
        h + 1, s.objects, s.slots, s.ticking, s.animated, s.destructions, s.timers, s.spawned,
        s.heap, s.sales, s.log_bytes, s.log_files);
  }
  std::printf("longest time without a sale: %.1f s\n", longest_gap);

  EXPECT_LT(longest_gap, 180) << "the chain stalled";
  EXPECT_GT(last_sale, kHours * 3600 - 180);
  // What moves in and out (trucks on their way, conveyor runs, effects, timers) comes and
  // goes; a leak of one a game hour would lift the second half of the day over the first.
  auto most = [&](std::size_t from, std::size_t to, auto field) {
    std::size_t m = 0;
    for (std::size_t h = from; h < to; ++h) m = std::max<std::size_t>(m, field(samples[h]));
    return m;
  };
  constexpr std::size_t kAllowance = 5;
  const std::size_t half = samples.size() / 2;
  struct Quantity {
    const char* name;
    std::size_t (*of)(const Sample&);
  };
  for (const Quantity& q : {
           Quantity{"objects", [](const Sample& s) { return s.objects; }},
           Quantity{"slots", [](const Sample& s) { return s.slots; }},
           Quantity{"ticking", [](const Sample& s) { return s.ticking; }},
           Quantity{"animated", [](const Sample& s) { return s.animated; }},
           Quantity{"destructions", [](const Sample& s) { return s.destructions; }},
           Quantity{"timers", [](const Sample& s) { return s.timers; }},
           Quantity{"spawned", [](const Sample& s) { return s.spawned; }},
       })
    EXPECT_LE(most(half, samples.size(), q.of), most(0, half, q.of) + kAllowance) << q.name;
  // The heap wanders by a few kilobytes; the click sounds that nobody took once added 80 KiB
  // to the second half of the day.
  const auto heap = [](const Sample& s) { return s.heap; };
  EXPECT_LE(most(half, samples.size(), heap), most(0, half, heap) + (32u << 10));
  for (std::size_t h = 1; h < samples.size(); ++h) {
    SCOPED_TRACE("hour " + std::to_string(h + 1));
    EXPECT_LE(samples[h].log_bytes, samples[0].log_bytes + samples[0].log_bytes / 10);
    EXPECT_LE(samples[h].log_files, 2 * kLogFileBytes + 64 * 1024);
  }
}

}  // namespace
