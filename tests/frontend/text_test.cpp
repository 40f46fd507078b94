#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/font.hpp"
#include "frontend/text_layout.hpp"
#include "frontend/utf8.hpp"

using frontend::Align;
using frontend::Font;
using frontend::FontFiles;
using frontend::set_text;
using frontend::TextStyle;

namespace {

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"Ab", U"Ab"},
      {"种植区", U"种植区"},
      {"\xF0\x9F\x8D\xAB", U"\U0001F36B"},
      {"a\xFFz", U"a\uFFFDz"},      // a byte no sequence starts with
      {"\xE7\xA7", U"\uFFFD"},      // cut short at the end
      {"\xC0\xAF", U"\uFFFD"},      // overlong form of '/'
      {"\xED\xA0\x80", U"\uFFFD"},  // a UTF-16 surrogate
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    for (std::size_t at = 0; at < c.text.size();) decoded += frontend::next_code_point(c.text, at);
    EXPECT_EQ(decoded, c.expected) << c.text;
  }
}

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font_ = new Font(FontFiles::system_default()); }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }
  static Font& font() { return *font_; }
  static Font* font_;
};
Font* TextTest::font_ = nullptr;

TEST_F(TextTest, MissingFontFileIsNamed) {
  FontFiles files;
  files.regular = "/nonexistent/Font.ttf";
  try {
    Font broken(files);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/Font.ttf"), std::string::npos);
  }
}

TEST_F(TextTest, MeasuresInTheGivenSize) {
  const glm::vec2 small = frontend::measure_text(font(), "Harvest", {20.0f});
  const glm::vec2 large = frontend::measure_text(font(), "Harvest", {40.0f});
  EXPECT_GT(small.x, 20.0f);
  EXPECT_NEAR(large.x, 2.0f * small.x, 0.01f);
  EXPECT_NEAR(small.y, font().line_height() * 20.0f, 1e-4f);
  EXPECT_GT(frontend::measure_text(font(), "Harvest", {20.0f, true}).x, small.x);
  // Trailing spaces take no room; leading ones do.
  EXPECT_FLOAT_EQ(frontend::measure_text(font(), "Harvest  ", {20.0f}).x, small.x);
  EXPECT_GT(frontend::measure_text(font(), "  Harvest", {20.0f}).x, small.x);
}

TEST_F(TextTest, ChineseComesFromTheFallbackFace) {
  ASSERT_GT(font().fallback_count(), 0u) << "install fonts-wqy-microhei";
  const auto& g = font().glyph(U'种', false);
  EXPECT_GE(g.face, 2);  // after regular and bold
  EXPECT_NE(g.index, 0);
  EXPECT_GT(g.advance, 0.5f);
  // Bold Chinese is drawn thicker from the same regular fallback face.
  EXPECT_TRUE(font().glyph(U'种', true).synthetic_bold);
  EXPECT_FALSE(font().glyph(U'A', true).synthetic_bold);
  // A character no face has still takes room (the missing-glyph box).
  EXPECT_GT(font().glyph(U'\U0010FFFD', false).advance, 0.0f);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
  const auto block = set_text(font(), "one two three four\nfive", {20.0f, false, 110.0f});
  ASSERT_GE(block.lines.size(), 3u);
  for (const auto& line : block.lines) EXPECT_LE(line.width, 110.0f);
  std::u32string last_line;
  const auto& last = block.lines.back();
  for (std::size_t i = last.first; i < last.first + last.count; ++i) {
    last_line += block.glyphs[i].code_point;
  }
  EXPECT_EQ(last_line, U"five");
  // Wrapped lines start with a word, not the space that broke them.
  for (const auto& line : block.lines) {
    if (line.count > 0) {
      EXPECT_NE(block.glyphs[line.first].code_point, U' ');
    }
  }
  EXPECT_NEAR(block.size.y, block.lines.size() * font().line_height() * 20.0f, 1e-3f);
}

TEST_F(TextTest, ChineseWrapsBetweenCharactersAndLongWordsAreCut) {
  const auto chinese = set_text(font(), "种植区生产区管理区", {20.0f, false, 65.0f});
  EXPECT_EQ(chinese.lines.size(), 3u);
  const auto word = set_text(font(), "Chocolatefactory", {20.0f, false, 60.0f});
  EXPECT_GT(word.lines.size(), 1u);
  for (const auto& line : word.lines) EXPECT_GT(line.count, 0u);
  // Without a wrap width only newlines break.
  EXPECT_EQ(set_text(font(), "one two three four", {20.0f}).lines.size(), 1u);
  EXPECT_EQ(set_text(font(), "", {20.0f}).lines.size(), 1u);
  EXPECT_EQ(set_text(font(), "a\n", {20.0f}).lines.size(), 2u);
}

// Chinese breaks between any two characters, but a line never starts with closing punctuation
// nor ends with opening punctuation: the character beside it moves to the next line with it.
TEST_F(TextTest, ChinesePunctuationStaysWithItsNeighbour) {
  auto lines_of = [](const frontend::TextBlock& block) {
    std::vector<std::u32string> lines;
    for (const auto& line : block.lines) {
      lines.emplace_back();
      for (std::size_t i = line.first; i < line.first + line.count; ++i)
        lines.back() += block.glyphs[i].code_point;
    }
    return lines;
  };
  struct Case {
    const char* text;
    int width;  // in ideographs
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"种植区生产区", 3, {U"种植区", U"生产区"}},
      {"种植区，生产区", 3, {U"种植", U"区，生", U"产区"}},
      {"种植区。", 3, {U"种植", U"区。"}},
      {"种植区！？", 3, {U"种植", U"区！？"}},
      {"看《生产区》", 2, {U"看", U"《生", U"产", U"区》"}},
      {"（种植区）", 3, {U"（种植", U"区）"}},
      {"（种植）区", 2, {U"（种", U"植）", U"区"}},
      {"升到 Lv.5 了", 3, {U"升到 ", U"Lv.5 ", U"了"}},
  };
  const float ideograph = frontend::measure_text(font(), "种", {20.0f}).x;
  for (const Case& c : cases) {
    const auto block = set_text(font(), c.text, {20.0f, false, c.width * ideograph + 0.5f});
    EXPECT_EQ(lines_of(block), c.lines) << c.text;
  }
}

TEST(AlignTest, PlacesALineInItsBox) {
  EXPECT_FLOAT_EQ(frontend::aligned_start(40, 100, Align::start), 0.0f);
  EXPECT_FLOAT_EQ(frontend::aligned_start(40, 100, Align::centre), 30.0f);
  EXPECT_FLOAT_EQ(frontend::aligned_start(40, 100, Align::end), 60.0f);
}

// The atlas starts small, grows while glyphs keep their places, and is cleared between frames
// once even the largest one is full.
TEST(FontAtlasTest, GrowsThenStartsOverWhenFull) {
  Font font(FontFiles::system_default());
  const int first_size = font.atlas_size();
  const int generation = font.atlas_generation();
  const auto& a = font.baked_glyph(U'A', false);
  ASSERT_TRUE(a.baked);
  const glm::ivec4 a_rect = a.atlas_rect;
  const glm::ivec2 dirty = font.take_dirty_rows();
  EXPECT_LE(dirty.x, a_rect.y);
  EXPECT_GE(dirty.y, a_rect.y + a_rect.w);
  EXPECT_GE(font.take_dirty_rows().x, font.take_dirty_rows().y);  // nothing new

  char32_t c = 0x4E00;  // the CJK block, thousands of distinct glyphs
  while (font.atlas_size() == first_size) font.baked_glyph(c++, false);
  EXPECT_GT(font.atlas_generation(), generation);
  EXPECT_EQ(font.glyph(U'A', false).atlas_rect, a_rect);

  bool full = false;
  for (int i = 0; i < 3000 && !full; ++i) full = !font.baked_glyph(c++, false).baked;
  ASSERT_TRUE(full);
  const int before_clear = font.atlas_generation();
  font.begin_frame();
  EXPECT_GT(font.atlas_generation(), before_clear);
  EXPECT_EQ(font.atlas_size(), first_size);
  EXPECT_FALSE(font.glyph(U'A', false).baked);
  EXPECT_TRUE(font.baked_glyph(U'A', false).baked);
}

}  // namespace
