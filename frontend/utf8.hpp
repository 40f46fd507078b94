#pragma once
// Decoding UTF-8 text one code point at a time; malformed bytes read as U+FFFD.

#include <string_view>

namespace frontend {

inline constexpr char32_t replacement_character = 0xFFFD;

// The code point at text[at], advancing `at` past it.
char32_t next_code_point(std::string_view text, std::size_t& at);

}  // namespace frontend
