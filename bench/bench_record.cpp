// The saved record: encoding, decoding, a save through the preference store, and the read of a
// technology value that the agents make on every step.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/config_parser.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "platform/engine/resources.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"

namespace {

// The shipped tables and a record well into the game.
class ShippedRecord {
 public:
  ShippedRecord() {
    log_.set_stderr_level(platform::engine::LogLevel::off);
    ConfigParser::LoadAll(store_, log_);
    record.Init();
    for (const char* name : {"采集速度", "叉车容量", "生产线1", "商品售价"}) {
      record.科技数据.find(name)->等级 = 12;
    }
    record.已完成任务ID = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    record.已领取奖励任务ID = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    record.离线时间 = player::DateTime::UtcNow();
    record.金币(123456.78);
  }

  PlayerData record;

 private:
  platform::engine::Log log_;
  platform::engine::ResourceStore store_{COCOA_DEFAULT_ASSETS, log_};
};

ShippedRecord& shipped() {
  static ShippedRecord instance;
  return instance;
}

// As a save encodes it: the encoder kept from the last save, the money changed since.
void BM_EncodeRecord(benchmark::State& state) {
  PlayerData record = shipped().record;
  player::RecordEncoder encoder;
  for (auto _ : state) {
    record.金币(record.金币() + 12.5);
    benchmark::DoNotOptimize(encoder.encode(record));
  }
}
BENCHMARK(BM_EncodeRecord);

// Encoded from nothing, as an export does it.
void BM_EncodeRecordAnew(benchmark::State& state) {
  const PlayerData& record = shipped().record;
  for (auto _ : state) benchmark::DoNotOptimize(player::encode_record(record));
}
BENCHMARK(BM_EncodeRecordAnew);

void BM_DecodeRecord(benchmark::State& state) {
  const std::string text = player::encode_record(shipped().record);
  for (auto _ : state) benchmark::DoNotOptimize(player::decode_record(text, nullptr));
}
BENCHMARK(BM_DecodeRecord);

// The main thread's share of a save: the record encoded and handed to the preference store,
// whose worker thread writes the file. "SaveToDisk" waits for the file as well, for contrast.
class SavingGame {
 public:
  SavingGame() : dir_(std::filesystem::temp_directory_path() / "cocoa-bench-save") {
    std::filesystem::create_directories(dir_);
    log_.set_stderr_level(platform::engine::LogLevel::off);
    store_ = std::make_unique<platform::engine::PreferenceStore>(
        platform::engine::preference_file_of(dir_), log_);
    GameGlobal::当前角色() = shipped().record;
    GameGlobal::bind(log_, *store_);
  }
  ~SavingGame() {
    store_.reset();
    GameGlobal::reset();
    std::filesystem::remove_all(dir_);
  }
  platform::engine::PreferenceStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  platform::engine::Log log_;
  std::unique_ptr<platform::engine::PreferenceStore> store_;
};

void BM_Save(benchmark::State& state) {
  SavingGame game;
  for (auto _ : state) GameGlobal::Save();
  game.store().flush();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state) {
  SavingGame game;
  for (auto _ : state) {
    GameGlobal::Save();
    game.store().flush();
  }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

// Read on every walking step: the forklift speed with its boost.
void BM_TechnologyValueRead(benchmark::State& state) {
  PlayerData& record = shipped().record;
  for (auto _ : state) {
    benchmark::DoNotOptimize(record);
    benchmark::DoNotOptimize(record.叉车移动速度());
  }
}
BENCHMARK(BM_TechnologyValueRead);

}  // namespace
