// Start-up's player record: the stored one, the initial one of a new player, or, when the
// stored text cannot be read, the last good copy (or a new record) with the unreadable text
// kept aside for good.

#include <optional>
#include <string>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "world/game_init.hpp"

namespace {

constexpr std::string_view kUnreadablePrefix = "moppnlgd.unreadable.";

// Makes a stored record current with its time away worked out.
void make_current(PlayerData record, player::DateTime now) {
  GameGlobal::当前角色 = std::move(record);
  GameGlobal::当前角色.离线时长 = player::total_minutes(now - GameGlobal::当前角色.离线时间);
  GameGlobal::当前角色.离线时长已计算 = true;
}

}  // namespace

void GameInit::load_record() {
  auto& log = engine().log();
  auto& preferences = engine().preferences();
  auto& record = GameGlobal::当前角色;
  const auto now = player::DateTime::from(engine().utc_now());

  const auto stored = preferences.get(GameGlobal::kRecordKey);
  if (!stored) {
    log.error("不存在qiaokeli");
    record.Init();
    log.info("GameGlobal.当前角色.Init()");
    GameGlobal::store_record();
    return;
  }

  log.error("存在qiaokeli");
  record.Init();
  std::string reason;
  if (auto decoded = player::decode_record(*stored, &reason)) {
    make_current(std::move(*decoded), now);
    return;
  }

  // The text is kept as it was; the game goes on with the best record it has and stores that
  // at once, so the next start reads it.
  // A key of its own, so that no text kept aside earlier is ever overwritten.
  const std::string aside = preferences.unused_key(kUnreadablePrefix);
  preferences.set(aside, *stored);
  std::optional<PlayerData> last_good;
  if (const auto copy = preferences.get(GameGlobal::kLastGoodRecordKey)) {
    last_good = player::decode_record(*copy, nullptr);
  }
  log.error("{}: the stored record cannot be read ({}); its text is kept under {}; {}",
            GameGlobal::kRecordKey, reason, aside,
            last_good ? "going on with the last good copy" : "going on with a new record");
  if (last_good) make_current(std::move(*last_good), now);
  GameGlobal::store_record();
}
