#pragma once
// The stored form of the player record: one compact JSON object, the stored fields first and
// then the derived values of the moment (written for whoever reads the store, skipped on
// reading).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/player_data.hpp"

namespace player {

std::string encode_record(const PlayerData& record);

// encode_record into a buffer kept from one save to the next, so that a save allocates nothing
// once the buffer has grown. The table values and boosts, which seldom change, keep the text
// they were last written with.
class RecordEncoder {
 public:
  // The record's stored text, valid until the next call.
  std::string_view encode(const PlayerData& record);

 private:
  // The text of a float member as last written, one slot a float member in the order written.
  struct FloatText {
    std::uint32_t bits = 0;
    bool known = false;
    std::uint8_t size = 0;
    std::array<char, 32> text;
  };
  // One member by the kind of its value; `key` is its comma, quoted name and colon.
  void add(std::string_view key, const TechnologyMap& technologies);
  void add(std::string_view key, float value);
  void add(std::string_view key, double value);
  void add(std::string_view key, std::int32_t value);
  void add(std::string_view key, bool value);
  void add(std::string_view key, const std::vector<std::int32_t>& ids);
  void add(std::string_view key, const DateTime& time);
  void add(std::string_view key, const std::string& text);

  std::string text_;
  std::vector<FloatText> floats_;
  std::size_t next_float_ = 0;
};

// A record built from the new-record values and every stored member the text holds, in any
// order; nullopt with the reason in *error when the text is not a record.
std::optional<PlayerData> decode_record(std::string_view text, std::string* error);

}  // namespace player
