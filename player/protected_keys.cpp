#include "player/protected_keys.hpp"

#include <algorithm>

#include "data/price_history.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/preferences.hpp"
#include "player/career.hpp"
#include "player/game_global.hpp"
#include "player/record_json.hpp"
#include "player/ready_time.hpp"
#include "player/record_review.hpp"
#include "player/tables_migration.hpp"

namespace player {

namespace {

// What makes a stored record no record to play on: it does not decode, or its money or a level
// is nothing any repair could mean anything for. What the tables put right is left to the load.
std::string record_problem(std::string_view text) {
  std::string error;
  const auto record = decode_record(text, &error);
  if (!record) return error;
  const auto review = review_record(*record);
  return review.usable() ? std::string() : "the stored record makes no sense: " + review.refusal;
}

// What makes a stored career none to play on; a manager above the staff table is put right.
std::string career_problem(std::string_view text) {
  std::string error;
  const auto career = decode_career(text, &error);
  if (!career) return error;
  const auto review = review_career(*career);
  return review.usable() ? std::string() : "the stored career makes no sense: " + review.refusal;
}

// The tables' version beside the record: a whole number from 1 on.
std::string tables_version_problem(std::string_view text) {
  const std::string kept(text);
  return stored_tables_version(&kept) == 价格记录表::kUnversioned && kept != "2"
             ? "not a version of the tables"
             : std::string();
}

// When something that rests after each use is back: seconds of UTC time.
std::string ready_time_problem(std::string_view text) {
  return ReadyTime::parse(text) ? std::string() : "not a time";
}

constexpr ProtectedKey kProtectedKeys[] = {
    {GameGlobal::kRecordKey, &record_problem},
    {GameGlobal::kCareerKey, &career_problem},
    {kTablesVersionKey, &tables_version_problem},
    {kDoublerReadyKey, &ready_time_problem},
    {kDoubleIncomeReadyKey, &ready_time_problem},
};

}  // namespace

std::span<const ProtectedKey> protected_keys() {
  return kProtectedKeys;
}

std::string last_good_key(std::string_view key) {
  return std::string(key) + ".last_good";
}

std::string unreadable_prefix(std::string_view key) {
  return std::string(key) + ".unreadable.";
}

void store_protected(platform::engine::PreferenceStore& preferences, std::string_view key,
                     std::string_view text, bool sound) {
  // A save comes every few seconds and allocates nothing once the name's buffer has grown.
  static thread_local std::string last_good;
  last_good.assign(key).append(".last_good");
  if (sound) preferences.set(last_good, text);
  preferences.set(key, text);
}

ProtectedChoice choose_protected(const ProtectedKey& key, const ValueLookup& newest,
                                 const ValueLookup& earlier, std::string_view earlier_name) {
  ProtectedChoice choice;
  const std::string last_good = last_good_key(key.key);
  const auto in_earlier = [&](std::string_view name) {
    return std::string(earlier_name) + ": " + std::string(name);
  };
  struct Place {
    const ValueLookup* lookup;
    std::string_view name;
    std::string where;
  };
  const Place places[] = {
      {&newest, key.key, std::string(key.key)},
      {&newest, last_good, last_good},
      {&earlier, key.key, in_earlier(key.key)},
      {&earlier, last_good, in_earlier(last_good)},
  };
  for (const auto& [lookup, name, where] : places) {
    if (!*lookup) continue;
    auto text = (*lookup)(name);
    if (!text) continue;
    choice.found_any = true;
    if (std::string why = key.problem(*text); why.empty()) {
      choice.text = std::move(text);
      choice.where = where;
      return choice;
    } else if (std::none_of(choice.passed.begin(), choice.passed.end(),
                            [&](const auto& passed) { return passed.text == *text; })) {
      choice.passed.push_back({where, std::move(*text), std::move(why)});
    }
  }
  return choice;
}

ProtectedChoice settle_protected(platform::engine::PreferenceStore& preferences,
                                 platform::engine::Log& log, const ProtectedKey& key) {
  auto choice = choose_protected(
      key, [&](std::string_view name) { return preferences.get(name); },
      [&](std::string_view name) { return preferences.earlier(name); }, preferences.earlier_name());
  const std::string prefix = unreadable_prefix(key.key);
  for (const auto& passed : choice.passed) {
    // Kept as it was, under a key that nothing overwrites.
    const std::string aside = preferences.unused_key(prefix);
    preferences.set(aside, passed.text);
    log.error("{}: the text there cannot be used ({}); it is kept under {}", passed.where,
              passed.why, aside);
  }
  if (choice.text && choice.where != key.key) {
    log.warning("{}: going on with the text of {}", key.key, choice.where);
    preferences.set(key.key, *choice.text);
  }
  return choice;
}

}  // namespace player
