// Start-up's player record: the newest usable one of the copies (the stored record, its last
// good copy, the same two in the copy before), the initial one of a new player, or a new record
// when no copy holds one, with every text that could not be used kept aside for good. A stored
// record is checked against the tables, so it is settled once they are loaded; one that the
// check puts right is kept as it was stored first.

#include <optional>
#include <string>

#include "data/price_history.hpp"
#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/protected_keys.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"
#include "player/tables_migration.hpp"
#include "world/game_init.hpp"

namespace {

constexpr std::string_view kBeforeRepairPrefix = "moppnlgd.before_repair.";
// The records that the load put right, the latest kept.
constexpr std::size_t kKeptBeforeRepair = 5;

// Makes a stored record current with its time away worked out.
void make_current(PlayerData record, player::DateTime now) {
  GameGlobal::当前角色 = std::move(record);
  GameGlobal::当前角色.离线时长 = player::total_minutes(now - GameGlobal::当前角色.离线时间);
  GameGlobal::当前角色.离线时长已计算 = true;
}

}  // namespace

// Whether a record was stored goes to the log as an error line, the form its readers know;
// it asks nothing of the player, so the console keeps quiet about it.
void GameInit::load_record() {
  auto& log = engine().log();
  auto& record = GameGlobal::当前角色;
  // Every key the player owns comes from the newest copy that holds a usable text of it; the
  // record is the first of them.
  const auto keys = player::protected_keys();
  auto choice = player::settle_protected(engine().preferences(), log, keys.front());
  for (const auto& key : keys.subspan(1))
    player::settle_protected(engine().preferences(), log, key);
  record_found_ = choice.found_any;
  stored_record_ = std::move(choice.text);
  if (!record_found_) {
    log.quiet_error("不存在qiaokeli");
    record.Init();
    log.info("GameGlobal.当前角色.Init()");
    GameGlobal::store_record();
    note_tables_version();
    return;
  }
  log.quiet_error("存在qiaokeli");
  record.Init();  // current until the stored one is settled
}

// The tables a stored record was last brought up to, kept beside it.
std::int32_t GameInit::stored_tables_version() {
  const auto text = engine().preferences().get(player::kTablesVersionKey);
  return player::stored_tables_version(text ? &*text : nullptr);
}

void GameInit::note_tables_version() {
  player::store_protected(engine().preferences(), player::kTablesVersionKey,
                          std::to_string(价格记录表::kCurrentVersion), true);
}

void GameInit::settle_record() {
  if (!record_found_) return;
  auto& log = engine().log();
  std::optional<player::StoredRecord> read;
  if (stored_record_) read = player::read_stored_record(*stored_record_, stored_tables_version());
  if (!read || !read->record) {
    // Each text there was kept aside as it was; a new record is stored at once, so that the
    // next start reads it.
    log.error("{}: no copy holds a record to play on; going on with a new record",
              GameGlobal::kRecordKey);
    note_tables_version();
    GameGlobal::store_record();
    return;
  }
  make_current(std::move(*read->record), player::DateTime::from(engine().utc_now()));
  note_tables_version();
  if (read->repairs.empty()) return;  // kept as it is stored, byte for byte
  keep_before_repair(*stored_record_, read->repairs);
  GameGlobal::store_record();
}

// No repair destroys: the record as it was stored is kept whole before the one put right is
// stored over it.
void GameInit::keep_before_repair(const std::string& stored,
                                  const std::vector<std::string>& repairs) {
  auto& log = engine().log();
  const std::string kept =
      engine().preferences().add_numbered(kBeforeRepairPrefix, stored, kKeptBeforeRepair);
  for (const auto& repair : repairs)
    log.warning("{}: the stored record is put right: {}", GameGlobal::kRecordKey, repair);
  log.warning("{}: the record as it was stored is kept under {}", GameGlobal::kRecordKey, kept);
}
