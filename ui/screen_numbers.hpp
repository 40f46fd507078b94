#pragma once
// Numbers as the screen shows them to a player holding a phone: whole coins, then three
// significant digits with a unit a player does not read as a time ("K", "M", "B", "T", ...),
// and times as m:ss. The stored record keeps its own money text; these are for reading only.

#include <string>

namespace screen_numbers {

// Money the player has or is given: never more than it is (rounded down).
std::string coins(double amount);
// Money asked for: never less than it is (rounded up), so a price shown no higher than the
// money shown can be paid.
std::string price(double amount);
// A value that may have a fraction (a price per load, a capacity): up to two decimals below a
// thousand, then as coins.
std::string quantity(double amount);
// A duration: "0:07", "4:58", "1:02:03"; whole seconds, rounded up so that "0:00" shows only
// when the time is over.
std::string duration(double seconds);

}  // namespace screen_numbers
