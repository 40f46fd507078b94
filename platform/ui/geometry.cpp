/*
 * Converts colours between text and four bytes. Alpha is optional on input and 255 when left out,
 * but is written every time: "#ff8000" parses to 255, 128, 0, 255 and prints as "#ff8000ff".
 */
#include "platform/ui/geometry.hpp"

#include <fmt/format.h>

namespace platform::ui {

static int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Colour> parse_colour(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // The two allowed lengths give three or four whole digit pairs.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int high = hex_digit(text[1 + i * 2]);
    int low = hex_digit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    parts[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Colour{parts[0], parts[1], parts[2], parts[3]};
}

std::string to_string(Colour c) {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

}  // namespace platform::ui
