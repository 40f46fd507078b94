#pragma once
// Points, rectangles and colours of the UI, in design pixels (750 x 1624, y down).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;  // 0: nothing is drawn

  bool visible() const { return a > 0; }
  friend bool operator==(const Colour&, const Colour&) = default;
};

// "#rrggbb" (opaque) or "#rrggbbaa"; nullopt for anything else.
std::optional<Colour> parse_colour(std::string_view text);
std::string to_string(Colour colour);

}  // namespace platform::ui
