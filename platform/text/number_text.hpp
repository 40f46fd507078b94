#pragma once
// Numbers to text and back without the standard library's floating-point <charconv>, which
// the C++ libraries of phone and browser toolchains lack. Reading is fast_float's, writing
// {fmt}'s shortest round-trip form; both give what std::from_chars and std::to_chars give.

#include <string>
#include <string_view>

namespace platform::text {

// The whole of `text` as a finite number, in the form std::from_chars reads (no leading '+'
// or white space, no hexadecimal); false, with `out` unchanged, for anything else.
bool parse_number(std::string_view text, double& out);
bool parse_number(std::string_view text, float& out);

// The text std::to_chars writes for `value`: the shortest that reads back as exactly it
// (0.1f is "0.1", 1e10f is "1e+10", 33584488.0f is "33584488").
std::string shortest_text(float value);

}  // namespace platform::text
