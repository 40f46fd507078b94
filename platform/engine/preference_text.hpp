#pragma once
// The text of a preference copy: one JSON object of key to text. A member whose value is not
// text (a number, an object nested however deep, null), is text longer than kMaxValueBytes or
// is not valid text costs only itself: it is left out and named, the other members are read.
// Only a text that is not such an object at all (torn, not JSON, not an object) cannot be read.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

using PreferenceValues = std::map<std::string, std::string, std::less<>>;

// The longest key or value a copy holds (a record is a few KiB).
inline constexpr std::size_t kMaxPreferenceValueBytes = 64u << 10;

struct PreferenceText {
  std::optional<PreferenceValues> values;  // empty when the text cannot be read
  std::string error;                       // why not
  // Members left out, as (key, why); a long key is shown cut short.
  std::vector<std::pair<std::string, std::string>> dropped;
};

PreferenceText read_preference_text(std::string_view text);
// The values as a copy's text, member by member as the codec writes an object.
std::string write_preference_text(const PreferenceValues& values);

}  // namespace platform::engine
