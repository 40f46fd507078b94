#pragma once
// The player's state in the preference store: the record and what sits beside it. Every piece
// is checked before the game plays on it, stored with a last good copy, kept aside for good
// when it cannot be read, and carried by a save file; start-up, the save and `save export` /
// `save import` all walk this one list, so a piece added here is covered by each of them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "player/date_time.hpp"

namespace player {

// A stored text as start-up and a save file see it.
struct KeptText {
  std::optional<std::string> text;  // to play on: the stored text when sound, else put right
  std::vector<std::string> repairs;
  std::string error;  // why it cannot be used
};

struct KeptState {
  std::string_view key;
  std::string_view last_good_key;
  std::string_view what;  // in messages
  bool required;          // a save must hold it; the others start as a new player's without
  KeptText (*read)(std::string_view text);
  // Makes a text that `read` gave the game's current state (at start-up, at `now`).
  void (*make_current)(std::string_view text, DateTime now);
};

// The record first: what sits beside it is read once the record is settled.
std::span<const KeptState> kept_states();

// The prefix of the keys that texts of no use are kept under: "<key>.unreadable.".
std::string unreadable_prefix(const KeptState& state);

}  // namespace player
