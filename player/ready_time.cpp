#include "player/ready_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

namespace player {

double utc_seconds(platform::engine::Clock::UtcTime t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

std::optional<double> ReadyTime::ready_at(
    const platform::engine::PreferenceStore& preferences) const {
  const auto stored = preferences.get(key_);
  if (!stored) return std::nullopt;
  char* end = nullptr;
  const double at = std::strtod(stored->c_str(), &end);
  if (end == stored->c_str() || *end != '\0' || !std::isfinite(at)) return std::nullopt;
  return at;
}

double ReadyTime::wait(const platform::engine::PreferenceStore& preferences,
                       platform::engine::Clock::UtcTime now) const {
  const auto at = ready_at(preferences);
  return at ? std::max(0.0, *at - utc_seconds(now)) : 0.0;
}

void ReadyTime::rest(platform::engine::PreferenceStore& preferences,
                     platform::engine::Clock::UtcTime now, double rest) const {
  preferences.set(key_, fmt::format("{:.0f}", utc_seconds(now) + rest));
}

}  // namespace player
