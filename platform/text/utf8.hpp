#pragma once
// UTF-8 as the game's texts must be: well formed, no overlong form, surrogate or code point
// past U+10FFFF.

#include <cstddef>
#include <string_view>

namespace platform::text {

// The length of the well-formed sequence that starts at p; 0 when it is not one.
std::size_t utf8_sequence_length(const unsigned char* p, const unsigned char* end);
bool is_utf8(std::string_view text);

}  // namespace platform::text
