/*
 * Turns a kept text into a moment in UTC seconds and back: a rest is stored as now plus its
 * length, and the wait is what remains of it, with no usable text giving no wait.
 */
#include "player/ready_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "player/protected_keys.hpp"

namespace player {

double utc_seconds(platform::engine::Clock::UtcTime t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

std::optional<double> ReadyTime::parse(std::string_view text) {
  const std::string kept(text);
  char* end = nullptr;
  // Text like "12x" stops strtod before its end, empty text moves it nowhere and "inf" is not
  // finite, so none of them counts as a time.
  const double at = std::strtod(kept.c_str(), &end);
  if (end == kept.c_str() || *end != '\0' || !std::isfinite(at)) return std::nullopt;
  return at;
}

std::optional<double> ReadyTime::ready_at(
    const platform::engine::PreferenceStore& preferences) const {
  const auto stored = preferences.get(key_);
  return stored ? parse(*stored) : std::nullopt;
}

double ReadyTime::wait(const platform::engine::PreferenceStore& preferences,
                       platform::engine::Clock::UtcTime now) const {
  const auto at = ready_at(preferences);
  // With 100 stored, the wait at 70 is 30 and at 120 it is 0.
  return at ? std::max(0.0, *at - utc_seconds(now)) : 0.0;
}

void ReadyTime::rest(platform::engine::PreferenceStore& preferences,
                     platform::engine::Clock::UtcTime now, double rest) const {
  store_protected(preferences, key_, fmt::format("{:.0f}", utc_seconds(now) + rest), true);
}

}  // namespace player
