#pragma once
// What the player owns in the preference store: the record, and any state kept beside it under
// a key of its own. Each such key is kept the same way: a last good copy ("<key>.last_good")
// written with every store of a sound text; at start-up the newest usable text wins (the key,
// its last good copy, then the same two in the copy before the newest), and every text passed
// over on the way is kept under "<key>.unreadable.<n>", never overwritten; a save file carries
// every key. A new key is one line of kProtectedKeys (protected_keys.cpp).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Log;
class PreferenceStore;
}  // namespace platform::engine

namespace player {

struct ProtectedKey {
  std::string_view key;
  // Why a stored text cannot be used at all, by checks that need no tables; empty when it can.
  std::string (*problem)(std::string_view text);
};

// The record first.
std::span<const ProtectedKey> protected_keys();

std::string last_good_key(std::string_view key);
std::string unreadable_prefix(std::string_view key);

// Stores a text of a protected key, and as its last good copy too when it is sound.
void store_protected(platform::engine::PreferenceStore& preferences, std::string_view key,
                     std::string_view text, bool sound);

using ValueLookup = std::function<std::optional<std::string>(std::string_view key)>;

// The newest usable text of a key among two copies of the values (the newest, and the one
// before it), looked at in order: the key, its last good copy, then the same in the earlier.
struct ProtectedChoice {
  struct Passed {
    std::string where;  // "moppnlgd", "moppnlgd.last_good", "<earlier copy>: moppnlgd", ...
    std::string text;
    std::string why;
  };
  std::optional<std::string> text;  // nothing when no copy holds a usable one
  std::string where;                // where it was found
  bool found_any = false;           // some copy held a text of the key at all
  std::vector<Passed> passed;       // the texts passed over before it, each text once
};
ProtectedChoice choose_protected(const ProtectedKey& key, const ValueLookup& newest,
                                 const ValueLookup& earlier, std::string_view earlier_name);

// Start-up's choice for a key, made the store's: the newest usable text becomes the key's value
// (written only when it came from elsewhere), and each text passed over is kept under a key
// of its own, with an error line each.
ProtectedChoice settle_protected(platform::engine::PreferenceStore& preferences,
                                 platform::engine::Log& log, const ProtectedKey& key);

}  // namespace player
