#pragma once
// Stored records for the tests: a new player's, with the money given.

#include <string>

#include "player/player_data.hpp"
#include "player/record_json.hpp"

namespace test {

inline std::string record_with_money(double money) {
  PlayerData record;
  record.Init();
  record.金币(money);
  return player::encode_record(record);
}

}  // namespace test
