// Start-up's player record: the stored one, the initial one of a new player, or, when the
// stored text cannot be used, the last good copy (or a new record), with every text that could
// not be used kept aside for good. A stored record is checked against the tables, so it is
// settled once they are loaded.

#include <optional>
#include <string>

#include "data/price_history.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"
#include "player/tables_migration.hpp"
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
  auto& record = GameGlobal::当前角色;
  stored_record_ = engine().preferences().get(GameGlobal::kRecordKey);
  if (!stored_record_) {
    log.error("不存在qiaokeli");
    record.Init();
    log.info("GameGlobal.当前角色.Init()");
    GameGlobal::store_record();
    note_tables_version();
    return;
  }
  log.error("存在qiaokeli");
  record.Init();  // current until the stored one is settled
}

// The tables a stored record was last brought up to, kept beside it.
std::int32_t GameInit::stored_tables_version() {
  const auto text = engine().preferences().get(player::kTablesVersionKey);
  return player::stored_tables_version(text ? &*text : nullptr);
}

void GameInit::note_tables_version() {
  engine().preferences().set(player::kTablesVersionKey,
                             std::to_string(价格记录表::kCurrentVersion));
}

void GameInit::settle_record() {
  if (!stored_record_) return;
  const std::string stored = std::move(*stored_record_);
  stored_record_.reset();
  auto& log = engine().log();
  auto& preferences = engine().preferences();
  const auto now = player::DateTime::from(engine().utc_now());

  auto read = player::read_stored_record(stored, stored_tables_version());
  if (read.record) {
    make_current(std::move(*read.record), now);
    note_tables_version();
    if (read.repairs.empty()) return;  // kept as it is stored, byte for byte
    for (const auto& repair : read.repairs)
      log.warning("{}: the stored record is put right: {}", GameGlobal::kRecordKey, repair);
    GameGlobal::store_record();
    return;
  }

  // The text is kept as it was, under a key of its own that nothing overwrites; the game goes
  // on with the best record it has and stores that at once, so the next start reads it.
  const std::string aside = preferences.unused_key(kUnreadablePrefix);
  preferences.set(aside, stored);
  std::optional<PlayerData> last_good;
  const auto copy = preferences.get(GameGlobal::kLastGoodRecordKey);
  if (copy) {
    auto copy_read = player::read_stored_record(*copy, stored_tables_version());
    if (copy_read.record) {
      last_good = std::move(copy_read.record);
    } else if (*copy != stored) {
      // Stored over next; kept like the record itself.
      const std::string copy_aside = preferences.unused_key(kUnreadablePrefix);
      preferences.set(copy_aside, *copy);
      log.error("{}: the last good copy is of no use either ({}); its text is kept under {}",
                GameGlobal::kLastGoodRecordKey, copy_read.error, copy_aside);
    }
  }
  log.error("{}: the stored record cannot be read ({}); its text is kept under {}; {}",
            GameGlobal::kRecordKey, read.error, aside,
            last_good ? "going on with the last good copy" : "going on with a new record");
  if (last_good) make_current(std::move(*last_good), now);
  note_tables_version();
  GameGlobal::store_record();
}
