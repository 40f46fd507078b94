#include "frontend/text_layout.hpp"

#include <algorithm>
#include <string_view>

#include "frontend/utf8.hpp"

namespace frontend {

namespace {

// Chinese, Japanese and Korean text may break between any two characters.
bool breaks_anywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that closes (a comma, a full stop, a closing bracket or quote, an ellipsis): it
// never starts a line.
bool closes(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’…—·％,.;:?!)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that opens (a bracket or quote): it never ends a line.
bool opens(char32_t c) {
  constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// A line may end between these two characters: at a space, or beside an ideograph, but never
// before closing punctuation or after opening punctuation.
bool may_break(char32_t before, char32_t after) {
  if (closes(after) || opens(before)) return false;
  if (before == ' ' || after == ' ') return true;
  return breaks_anywhere(before) || breaks_anywhere(after);
}

struct Item {
  char32_t c;
  const Glyph* glyph;
};

class LineSetter {
 public:
  LineSetter(Font& font, const TextStyle& style, TextBlock& block)
      : font_(font), style_(style), block_(block) {}

  // Breaks one paragraph (text between newlines) into lines.
  void paragraph(const std::vector<Item>& items) {
    std::size_t i = 0;
    // The body runs once even for an empty paragraph, so blank lines take up height: "a\n" gives
    // two lines, and so does "\n".
    do {
      const std::size_t end = fit(items, i);
      std::size_t next = end;
      std::size_t last = end;
      if (end < items.size()) {
        last = break_before(items, i, end);
        next = last;
        while (next < items.size() && items[next].c == ' ') ++next;
      }
      emit(items, i, last);
      i = next;
    } while (i < items.size());
  }

 private:
  float kern(const std::vector<Item>& items, std::size_t i, std::size_t first) const {
    // The first glyph of a line gets no kerning, because its neighbour is on the line before.
    return i > first ? font_.kerning(*items[i - 1].glyph, *items[i].glyph) * style_.size : 0.0f;
  }

  // How many items from `first` fit the wrap width (at least one).
  std::size_t fit(const std::vector<Item>& items, std::size_t first) const {
    if (style_.wrap_width <= 0.0f) return items.size();
    float pen = 0.0f;
    for (std::size_t i = first; i < items.size(); ++i) {
      pen += kern(items, i, first) + items[i].glyph->advance * style_.size;
      // A space never causes a break, so spaces may hang past the wrap width. The `i > first` test
      // keeps at least one item on a line, without which paragraph() would not advance.
      if (i > first && items[i].c != ' ' && pen > style_.wrap_width) return i;
    }
    return items.size();
  }

  // Where a line that must end before `end` ends: at its last place where a line may end
  // (may_break); at `end` itself when there is no such place.
  std::size_t break_before(const std::vector<Item>& items, std::size_t first,
                           std::size_t end) const {
    for (std::size_t k = end; k > first; --k)
      if (may_break(items[k - 1].c, items[k].c)) return k;
    return end;
  }

  void emit(const std::vector<Item>& items, std::size_t first, std::size_t last) {
    TextLine line{block_.glyphs.size(), 0, 0.0f};
    float pen = 0.0f;
    // block_.lines does not yet hold this line, so its size is this line's index.
    const float y = font_.ascent() * style_.size + block_.lines.size() * line_height();
    for (std::size_t i = first; i < last; ++i) {
      pen += kern(items, i, first);
      block_.glyphs.push_back({items[i].c, {pen, y}});
      pen += items[i].glyph->advance * style_.size;
      if (items[i].c != ' ') line.width = pen;  // trailing spaces take no room
    }
    line.count = block_.glyphs.size() - line.first;
    block_.lines.push_back(line);
  }

  float line_height() const { return font_.line_height() * style_.size; }

  Font& font_;
  const TextStyle& style_;
  TextBlock& block_;
};

}  // namespace

TextBlock set_text(Font& font, std::string_view utf8, const TextStyle& style) {
  TextBlock block;
  LineSetter setter(font, style, block);
  std::vector<Item> paragraph;
  for (std::size_t at = 0;;) {
    if (at >= utf8.size()) {
      // The text after the last newline is set here, even when it is empty.
      setter.paragraph(paragraph);
      break;
    }
    const char32_t c = next_code_point(utf8, at);
    if (c == U'\n') {
      setter.paragraph(paragraph);
      paragraph.clear();
    } else if (c != U'\r') {
      paragraph.push_back({c, &font.glyph(c, style.bold)});
    }
  }
  for (const TextLine& line : block.lines) block.size.x = std::max(block.size.x, line.width);
  block.size.y = float(block.lines.size()) * font.line_height() * style.size;
  return block;
}

float aligned_start(float line_width, float box_width, Align align) {
  switch (align) {
    case Align::start:
      return 0.0f;
    case Align::centre:
      return 0.5f * (box_width - line_width);
    case Align::end:
      // Negative when the line is wider than the box, which makes it stick out at the start.
      return box_width - line_width;
  }
  return 0.0f;
}

}  // namespace frontend
