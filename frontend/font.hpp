#pragma once
// The text font: TrueType faces (regular, bold, and fallbacks for the glyphs they lack, such as
// Chinese), with glyphs baked on demand as signed distance fields into one atlas. One atlas
// serves every size, outlines and synthetic bold alike. Measuring needs no GL; the atlas
// pixels go to the GPU through FontTexture.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace frontend {

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;  // empty: bold is drawn thicker from the regular face
  // Tried in order for characters the main faces lack; files that are absent are skipped.
  std::vector<std::filesystem::path> fallbacks;

  // DejaVu Sans with the CJK fonts that Debian installs, where present. The faces must have
  // TrueType outlines: the distance fields are made from lines and quadratic curves only.
  static FontFiles system_default();
};

// Metrics of one character in units of the font size (the height of a line of text, as
// TrueType's ascent minus descent), and where its distance field is in the atlas.
struct Glyph {
  float advance = 0.0f;
  glm::vec2 offset{0.0f};    // top-left corner of its quad from the pen on the baseline, y down
  glm::vec2 extent{0.0f};    // quad size; zero for blank characters
  glm::ivec4 atlas_rect{0};  // x, y, width, height in atlas pixels, once baked
  bool baked = false;
  bool synthetic_bold = false;  // asked for bold, drawn from a face without it
  std::uint8_t face = 0;
  int index = 0;  // glyph index in its face
};

class Font {
 public:
  static constexpr int bake_pixels = 48;  // glyphs are baked at this size
  static constexpr int sdf_padding = 6;   // pixels of distance field around each glyph

  // Throws std::runtime_error naming the file when a main face cannot be read.
  explicit Font(const FontFiles& files);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const Glyph& glyph(char32_t code_point, bool bold);
  // Whether a face has the character, rather than drawing the missing box.
  bool has_glyph(char32_t code_point, bool bold);
  // The same, with its distance field in the atlas (baked now if need be).
  const Glyph& baked_glyph(char32_t code_point, bool bold);
  // Extra advance between two neighbours, in font-size units.
  float kerning(const Glyph& left, const Glyph& right) const;

  float ascent() const { return ascent_; }  // baseline below the top of a line
  float line_height() const { return line_height_; }
  std::size_t fallback_count() const;

  // The atlas: one byte a pixel, distance 0.5 (128) on the glyph's edge.
  int atlas_size() const { return atlas_size_; }
  const std::vector<std::uint8_t>& atlas_pixels() const { return atlas_; }
  // Rows changed since the last take_dirty_rows(), as [first, last); and a number that changes
  // whenever the whole atlas must be sent again (it grew or was cleared).
  glm::ivec2 take_dirty_rows();
  int atlas_generation() const { return generation_; }
  // Between frames: an atlas that ran out of room is cleared so the glyphs in use are baked
  // again; glyphs asked for later in an overflowing frame are drawn blank until then.
  void begin_frame();

 private:
  struct Face;
  std::uint8_t face_for(char32_t code_point, bool bold, int& index) const;
  bool pack(int width, int height, glm::ivec2& at);
  void grow_atlas();
  void clear_atlas();

  std::vector<std::unique_ptr<Face>> faces_;  // [0] regular, [1] bold when given, fallbacks
  bool has_bold_ = false;
  float ascent_ = 0.8f;
  float line_height_ = 1.0f;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;

  int atlas_size_ = 0;
  std::vector<std::uint8_t> atlas_;
  glm::ivec2 shelf_{0};  // where the next glyph goes
  int shelf_height_ = 0;
  glm::ivec2 dirty_{0};
  int generation_ = 0;
  bool overflowed_ = false;
};

}  // namespace frontend
