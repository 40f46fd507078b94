/*
 * Decodes UTF-8 by joining the lead byte's payload bits with six from each continuation byte, then
 * range-checks the result.
 */
#include "frontend/utf8.hpp"

namespace frontend {

char32_t next_code_point(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, smallest = 0x10000;
  } else {
    return replacement_character;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed: after C3 41 fails, the next call reads 41 as A.
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return replacement_character;
    cp = (cp << 6) | (byte(at++) & 0x3F);
  }
  // Refuses overlong forms (C0 80 gives 0, below 0x80) and surrogates.
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return replacement_character;
  }
  return cp;
}

}  // namespace frontend
