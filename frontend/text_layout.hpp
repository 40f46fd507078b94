#pragma once
// Text set in lines: measured, wrapped at spaces and between Chinese characters (never before
// closing punctuation nor after opening punctuation), and aligned.
// Lengths are in whatever unit `size` is given in (design pixels for the interface, world
// units for labels).

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

#include "frontend/font.hpp"

namespace frontend {

enum class Align : unsigned char { start, centre, end };

struct TextStyle {
  float size = 32.0f;  // line height
  bool bold = false;
  float wrap_width = 0.0f;  // 0: lines break only at '\n'
};

struct SetGlyph {
  char32_t code_point;
  glm::vec2 pen;  // baseline origin, from the start of its line and the top of the text
};

struct TextLine {
  std::size_t first = 0;  // into TextBlock::glyphs
  std::size_t count = 0;
  float width = 0.0f;
};

struct TextBlock {
  std::vector<SetGlyph> glyphs;
  std::vector<TextLine> lines;
  glm::vec2 size{0.0f};  // widest line, and the height of all lines
};

TextBlock set_text(Font& font, std::string_view utf8, const TextStyle& style);

inline glm::vec2 measure_text(Font& font, std::string_view utf8, const TextStyle& style) {
  return set_text(font, utf8, style).size;
}

// Where a line starts within a box of the given width.
float aligned_start(float line_width, float box_width, Align align);

}  // namespace frontend
