#pragma once
// A moment kept beside the record under a preference key of its own, in seconds of UTC time:
// when something that rests after each use is ready again (the doubled offline collection,
// double income). Kept there, a restart does not cut the rest short, and the record's JSON keeps
// its form. A value that is not a time counts as none: nothing is taken away on its account.

#include <optional>
#include <string_view>

#include "platform/engine/clock.hpp"
#include "platform/engine/preferences.hpp"

namespace player {

// The doubled offline collection and double income, each ready again at a kept time.
inline constexpr std::string_view kDoublerReadyKey = "offline.doubler_ready_at";
inline constexpr std::string_view kDoubleIncomeReadyKey = "boost.double_income_ready_at";

double utc_seconds(platform::engine::Clock::UtcTime t);

class ReadyTime {
 public:
  explicit constexpr ReadyTime(std::string_view key) : key_(key) {}

  // The time a kept text holds; none for a text that is not one.
  static std::optional<double> parse(std::string_view text);

  std::optional<double> ready_at(const platform::engine::PreferenceStore& preferences) const;
  // Seconds still to wait at `now`; 0 once ready.
  double wait(const platform::engine::PreferenceStore& preferences,
              platform::engine::Clock::UtcTime now) const;
  // Used at `now`: ready again `rest` seconds later (stored as the player's own keys are, with a
  // last good copy: player/protected_keys.hpp).
  void rest(platform::engine::PreferenceStore& preferences, platform::engine::Clock::UtcTime now,
            double rest) const;

 private:
  std::string_view key_;
};

}  // namespace player
