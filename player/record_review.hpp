#pragma once
// A stored record that decodes is also checked for sense before the game plays on it, imports
// it or keeps it as the last good copy. What can be put right is, as a player would expect
// after an update of the tables: a technology the record lacks gets a new player's state, a
// level above the tables' top comes down to it, a level below a technology's first row gets the
// new player's level, a boost multiplier out of reach goes back to 1. Task ids the task table
// does not know, and a star count past the top, are kept as they are. What cannot is refused:
// a negative level or count, money that is negative or not a number. Checks against a table
// are left out while that table is empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/player_data.hpp"
#include "player/review.hpp"

namespace player {

using RecordReview = Review;

RecordReview review_record(const PlayerData& record);
// Puts right what review_record lists under repairs.
void repair_record(PlayerData& record);

// A stored text made into a record to play on: decoded, reviewed and repaired.
struct StoredRecord {
  std::optional<PlayerData> record;  // empty when the text cannot be used
  std::vector<std::string> repairs;
  std::string error;  // why not
};
// With the version of the tables it was stored under, the record is first brought up to the
// shipped tables (player/tables_migration.hpp): levels above a new top are refunded.
StoredRecord read_stored_record(std::string_view text,
                                std::optional<std::int32_t> tables_version = std::nullopt);

}  // namespace player
