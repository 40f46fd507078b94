// Start-up's player record: the newest usable one of the copies (the stored record, its last
// good copy, the same two in the copy before), the initial one of a new player, or a new record
// when no copy holds one, with every text that could not be used kept aside for good; and the
// career beside it, chosen the same way. Both are checked against the tables, so they are
// settled once those are loaded; one that the check puts right is kept as it was stored first.

#include <optional>
#include <string>

#include "data/price_history.hpp"
#include "platform/engine/engine.hpp"
#include "player/career.hpp"
#include "player/game_global.hpp"
#include "player/protected_keys.hpp"
#include "player/record_json.hpp"
#include "player/record_review.hpp"
#include "player/tables_migration.hpp"
#include "world/game_init.hpp"

namespace {

// "<key>.before_repair.<n>": what the load put right, as it was stored; the latest kept.
constexpr std::string_view kBeforeRepairInfix = ".before_repair.";
constexpr std::size_t kKeptBeforeRepair = 5;

// Makes a stored record current with its time away worked out.
void make_current(PlayerData record, player::DateTime now) {
  GameGlobal::当前角色() = std::move(record);
  GameGlobal::当前角色().离线时长 = player::total_minutes(now - GameGlobal::当前角色().离线时间);
  GameGlobal::当前角色().离线时长已计算 = true;
}

}  // namespace

// Whether a record was stored goes to the log as an error line, the form its readers know;
// it asks nothing of the player, so the console keeps quiet about it.
void GameInit::load_record() {
  auto& log = engine().log();
  auto& record = GameGlobal::当前角色();
  // Every key the player owns comes from the newest copy that holds a usable text of it; the
  // record is the first of them.
  const auto keys = player::protected_keys();
  auto choice = player::settle_protected(engine().preferences(), log, keys.front());
  for (const auto& key : keys.subspan(1)) {
    auto settled = player::settle_protected(engine().preferences(), log, key);
    // Current before anything is stored: a new player's first store writes the career too.
    if (key.key == GameGlobal::kCareerKey && settled.text)
      GameGlobal::career() = player::decode_career(*settled.text, nullptr).value_or(player::Career());
  }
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
  settle_career();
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
  keep_before_repair(GameGlobal::kRecordKey, "record", *stored_record_, read->repairs);
  GameGlobal::store_record();
}

// A manager above the staff table's top comes down to it, as a level above the production
// table's does.
void GameInit::settle_career() {
  const auto review = player::review_career(GameGlobal::career());
  if (review.repairs.empty()) return;
  const auto stored = engine().preferences().get(GameGlobal::kCareerKey);
  keep_before_repair(GameGlobal::kCareerKey, "career", stored.value_or(""), review.repairs);
  player::repair_career(GameGlobal::career());
  GameGlobal::store_record();
}

// No repair destroys: the text as it was stored is kept whole before the one put right is
// stored over it.
void GameInit::keep_before_repair(std::string_view key, std::string_view what,
                                  const std::string& stored,
                                  const std::vector<std::string>& repairs) {
  auto& log = engine().log();
  const std::string kept = engine().preferences().add_numbered(
      std::string(key).append(kBeforeRepairInfix), stored, kKeptBeforeRepair);
  for (const auto& repair : repairs)
    log.warning("{}: the stored {} is put right: {}", key, what, repair);
  log.warning("{}: the {} as it was stored is kept under {}", key, what, kept);
}
