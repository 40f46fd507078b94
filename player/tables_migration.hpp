#pragma once
// A record stored under older tables is brought up to the shipped ones, keeping what the
// player paid for: a level above a technology's new top comes down to the top and what the
// levels above it cost is paid back; the star count is caught up with the star rules (never
// lowered); task ids are left alone, known or not, so a record from newer tables keeps them.
// The tables' version is kept beside the record, under a preference key of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/player_data.hpp"

namespace player {

inline constexpr std::string_view kTablesVersionKey = "moppnlgd.tables";

struct TablesCatchUp {
  std::vector<std::string> changes;  // one line each, for the log
  double refunded = 0;
};

// `version` is the version the record was stored under (价格记录表::kUnversioned without one).
TablesCatchUp catch_up_with_tables(PlayerData& record, std::int32_t version);

// The version kept in the preference text; the unversioned one without a usable text.
std::int32_t stored_tables_version(const std::string* text);

}  // namespace player
