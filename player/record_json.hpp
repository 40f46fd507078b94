#pragma once
// The stored form of the player record: one compact JSON object, the stored fields first and
// then the derived values of the moment (written for whoever reads the store, skipped on
// reading).

#include <optional>
#include <string>
#include <string_view>

#include "player/player_data.hpp"

namespace player {

std::string encode_record(const PlayerData& record);

// A record built from the new-record values and every stored member the text holds, in any
// order; nullopt with the reason in *error when the text is not a record.
std::optional<PlayerData> decode_record(std::string_view text, std::string* error);

}  // namespace player
