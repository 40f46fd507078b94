#pragma once
// The value a technology's level gives, as a technology row of the panel shows it: the harvest
// time in seconds, a count, a capacity, a speed, a price. Read from the production table's
// value of the level, the way the factory reads it.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/vocabulary.hpp"
#include "platform/ui/strings.hpp"

namespace tech_values {

// The value at a level; "" when the table has no row for it. A switch reads "On" or "Off" in
// the words of `strings`.
std::string value_at(data::Tech tech, std::int32_t level, const platform::ui::Strings& strings);

// Between a value and the next: an arrow held to both by spaces that never break a line.
inline constexpr std::string_view kArrow = "\u00A0→\u00A0";

// "now → next" for the next level, "now" alone when there is no next level to buy
// (`can_rise` false), "→ next" for a technology not yet open.
std::string current_and_next(data::Tech tech, std::int32_t level, bool can_rise,
                             const platform::ui::Strings& strings);

}  // namespace tech_values
