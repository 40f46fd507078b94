// Start-up's player state: the stored record, or a new player's, and what sits beside it (the
// career). A stored text that cannot be used gives way to its last good copy, else to a new
// player's state, and is kept aside for good. The texts are checked against the tables, so they
// are settled once those are loaded.

#include <fmt/format.h>

#include <optional>
#include <string>

#include "platform/engine/engine.hpp"
#include "player/game_global.hpp"
#include "player/kept_state.hpp"
#include "world/game_init.hpp"

namespace {

// One piece of the state settled from its stored text: made current from the stored one, put
// right when it must be, or from its last good copy; with neither it is left as a new player's.
// True when what is current differs from the stored text, so it is to be stored.
bool settle(const player::KeptState& state, const std::string& stored, player::DateTime now,
            platform::engine::PreferenceStore& preferences, platform::engine::Log& log) {
  auto read = state.read(stored);
  if (read.text) {
    state.make_current(*read.text, now);
    for (const auto& repair : read.repairs)
      log.warning("{}: the stored {} is put right: {}", state.key, state.what, repair);
    return !read.repairs.empty();  // otherwise kept as it is stored, byte for byte
  }

  // The text is kept as it was, under a key of its own that nothing overwrites; the game goes
  // on with the best it has and stores that at once, so the next start reads it.
  const std::string prefix = player::unreadable_prefix(state);
  const std::string aside = preferences.unused_key(prefix);
  preferences.set(aside, stored);
  std::optional<std::string> last_good;
  if (const auto copy = preferences.get(state.last_good_key)) {
    auto copy_read = state.read(*copy);
    if (copy_read.text) {
      last_good = std::move(copy_read.text);
    } else if (*copy != stored) {
      // Stored over next; kept like the text itself.
      const std::string copy_aside = preferences.unused_key(prefix);
      preferences.set(copy_aside, *copy);
      log.error("{}: the last good copy is of no use either ({}); its text is kept under {}",
                state.last_good_key, copy_read.error, copy_aside);
    }
  }
  log.error("{}: the stored {} cannot be read ({}); its text is kept under {}; {}", state.key,
            state.what, read.error, aside,
            last_good ? "going on with the last good copy"
                      : fmt::format("going on with a new {}", state.what));
  if (last_good) state.make_current(*last_good, now);
  return true;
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
    GameGlobal::store_record_alone();
    return;
  }
  log.error("存在qiaokeli");
  record.Init();  // current until the stored one is settled
}

void GameInit::settle_record() {
  auto& log = engine().log();
  auto& preferences = engine().preferences();
  const auto now = player::DateTime::from(engine().utc_now());
  bool store = false;
  for (const player::KeptState& state : player::kept_states()) {
    std::optional<std::string> stored;
    if (state.key == GameGlobal::kRecordKey) {
      stored = std::move(stored_record_);
      stored_record_.reset();
    } else {
      stored = preferences.get(state.key);
    }
    if (!stored) continue;  // a new player's, or a record of before this part of the state
    store = settle(state, *stored, now, preferences, log) || store;
  }
  if (store) GameGlobal::store_record();
}
