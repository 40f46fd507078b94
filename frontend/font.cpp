/*
 * Finds glyphs in a chain of TrueType faces, measures them and bakes them as signed distance
 * fields into one growing atlas. glyph() gives metrics without touching the atlas; baked_glyph()
 * adds the pixels the first time a glyph is drawn. New pixels widen a range of dirty rows for the
 * texture upload, and the generation rises whenever the atlas is resized or cleared. When the
 * atlas is full at its largest size, glyphs come back unbaked until begin_frame() empties it.
 */
#include "frontend/font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace frontend {

namespace {

constexpr int initial_atlas_size = 1024;
constexpr int largest_atlas_size = 2048;
constexpr int glyph_gap = 1;
// Field values: 128 on the outline, falling by sdf_scale a pixel outwards.
constexpr std::uint8_t sdf_edge = 128;
// The field falls from 128 to 0 over exactly the padding, so the border around a glyph holds the
// whole outer slope.
constexpr float sdf_scale = float(sdf_edge) / Font::sdf_padding;

// The lowest bit holds the weight, so both weights of a character have their own entry: 'A' (65)
// is 130 regular and 131 bold.
std::uint64_t glyph_key(char32_t code_point, bool bold) {
  return (std::uint64_t(code_point) << 1) | (bold ? 1u : 0u);
}

}  // namespace

// The stb font info points into `bytes`, so the bytes must stay unchanged in memory for as long as
// the face is used.
struct Font::Face {
  std::filesystem::path path;
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float bake_scale = 0.0f;  // font units to pixels at bake size
  float unit_scale = 0.0f;  // font units to font-size units

  static std::unique_ptr<Face> load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot open font " + path.string());
    auto face = std::make_unique<Face>();
    face->path = path;
    face->bytes.resize(std::size_t(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(face->bytes.data()),
                 std::streamsize(face->bytes.size()))) {
      throw std::runtime_error("cannot read font " + path.string());
    }
    // A collection's first face is the one we want.
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face->info, face->bytes.data(), offset) == 0) {
      throw std::runtime_error("not a TrueType font: " + path.string());
    }
    face->bake_scale = stbtt_ScaleForPixelHeight(&face->info, float(bake_pixels));
    // Metrics times unit_scale are for a font size of 1; the text's size multiplies them later.
    face->unit_scale = face->bake_scale / bake_pixels;
    return face;
  }
};

FontFiles FontFiles::system_default() {
  const std::filesystem::path fonts = "/usr/share/fonts/truetype";
  return {fonts / "dejavu/DejaVuSans.ttf",
          fonts / "dejavu/DejaVuSans-Bold.ttf",
          {fonts / "wqy/wqy-microhei.ttc", fonts / "droid/DroidSansFallbackFull.ttf"}};
}

// The order of the faces matters to the lookups: regular at 0, bold at 1 if there is one, then the
// fallbacks. A missing fallback is skipped, but a missing regular or bold file throws, as does a
// fallback that exists and cannot be loaded.
Font::Font(const FontFiles& files) {
  faces_.push_back(Face::load(files.regular));
  if (!files.bold.empty()) {
    faces_.push_back(Face::load(files.bold));
    has_bold_ = true;
  }
  for (const auto& path : files.fallbacks) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    faces_.push_back(Face::load(path));
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
  ascent_ = ascent * faces_[0]->unit_scale;
  // The descent is negative below the baseline, so subtracting it adds to the height.
  line_height_ = (ascent - descent + gap) * faces_[0]->unit_scale;
  clear_atlas();
}

Font::~Font() = default;

std::size_t Font::fallback_count() const {
  return faces_.size() - (has_bold_ ? 2 : 1);
}

// Takes the first face that has the character, glyph index 0 meaning it has none. Bold text starts
// at the bold face and goes on to the fallbacks without trying the regular one.
std::uint8_t Font::face_for(char32_t code_point, bool bold, int& index) const {
  const std::size_t first = bold && has_bold_ ? 1 : 0;
  for (std::size_t f = first; f < faces_.size(); ++f) {
    if (f == 1 && has_bold_ && !bold) continue;  // regular text skips the bold face
    index = stbtt_FindGlyphIndex(&faces_[f]->info, int(code_point));
    if (index != 0) return std::uint8_t(f);
  }
  index = 0;  // the main face's "missing" box
  return std::uint8_t(first);
}

const Glyph& Font::glyph(char32_t code_point, bool bold) {
  const auto key = glyph_key(code_point, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  g.face = face_for(code_point, bold, g.index);
  // Bold was asked for but the glyph comes from another face, for example a fallback, so the
  // renderer has to thicken it.
  g.synthetic_bold = bold && !(has_bold_ && g.face == 1);
  const Face& face = *faces_[g.face];
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.info, g.index, &advance, &bearing);
  g.advance = advance * face.unit_scale;
  int x0, y0, x1, y1;
  // A blank such as a space keeps its advance but no extent, and baked_glyph() takes the zero
  // extent to mean there is nothing to bake.
  if (!stbtt_IsGlyphEmpty(&face.info, g.index)) {
    stbtt_GetGlyphBitmapBox(&face.info, g.index, face.bake_scale, face.bake_scale, &x0, &y0, &x1,
                            &y1);
    g.offset = glm::vec2(x0 - sdf_padding, y0 - sdf_padding) / float(bake_pixels);
    g.extent = glm::vec2(x1 - x0 + 2 * sdf_padding, y1 - y0 + 2 * sdf_padding) / float(bake_pixels);
  }
  return glyphs_.emplace(key, g).first->second;
}

bool Font::has_glyph(char32_t code_point, bool bold) {
  int index = 0;
  face_for(code_point, bold, index);
  return index != 0;
}

const Glyph& Font::baked_glyph(char32_t code_point, bool bold) {
  const Glyph& found = glyph(code_point, bold);
  if (found.baked || found.extent.x == 0.0f) return found;
  // glyph() has just found or added this key, so the search cannot miss.
  Glyph& g = glyphs_.find(glyph_key(code_point, bold))->second;
  const Face& face = *faces_[g.face];
  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&face.info, face.bake_scale, g.index, sdf_padding,
                                         sdf_edge, sdf_scale, &width, &height, &xoff, &yoff);
  if (sdf == nullptr) return g;
  glm::ivec2 at;
  if (pack(width, height, at)) {
    for (int row = 0; row < height; ++row) {
      std::memcpy(&atlas_[size_t(at.y + row) * atlas_size_ + at.x], sdf + size_t(row) * width,
                  size_t(width));
    }
    g.atlas_rect = {at.x, at.y, width, height};
    // The bitmap box from the metrics and the field's own box agree up to rounding; the
    // field's is the one that matches the pixels.
    g.offset = glm::vec2(xoff, yoff) / float(bake_pixels);
    g.extent = glm::vec2(width, height) / float(bake_pixels);
    g.baked = true;
    // Rows from x up to but not including y have changed.
    dirty_.x = std::min(dirty_.x, at.y);
    dirty_.y = std::max(dirty_.y, at.y + height);
  }
  stbtt_FreeSDF(sdf, nullptr);
  return g;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
  // Glyph indices mean something only within their own face, so pairs across faces get no kerning.
  if (left.face != right.face) return 0.0f;
  const Face& face = *faces_[left.face];
  return stbtt_GetGlyphKernAdvance(&face.info, left.index, right.index) * face.unit_scale;
}

// Fills shelves from left to right, each as high as its tallest glyph. In a 1024 atlas with the
// shelf at x = 1000, a glyph 40 wide starts a new shelf below. When the height runs out the atlas
// doubles and the fit is tried again; at the largest size the call fails and marks the overflow.
bool Font::pack(int width, int height, glm::ivec2& at) {
  for (;;) {
    if (shelf_.x + width > atlas_size_) {
      shelf_ = {0, shelf_.y + shelf_height_ + glyph_gap};
      shelf_height_ = 0;
    }
    if (width <= atlas_size_ && shelf_.y + height <= atlas_size_) break;
    if (atlas_size_ >= largest_atlas_size) {
      overflowed_ = true;
      return false;
    }
    grow_atlas();
  }
  at = shelf_;
  shelf_.x += width + glyph_gap;
  shelf_height_ = std::max(shelf_height_, height);
  return true;
}

// Glyphs keep their pixel places; the atlas gets room to the right and below.
void Font::grow_atlas() {
  const int size = atlas_size_ * 2;
  std::vector<std::uint8_t> grown(size_t(size) * size, 0);
  // The row length doubles, so each row is copied to its new start.
  for (int row = 0; row < atlas_size_; ++row) {
    std::memcpy(&grown[size_t(row) * size], &atlas_[size_t(row) * atlas_size_],
                size_t(atlas_size_));
  }
  atlas_ = std::move(grown);
  atlas_size_ = size;
  ++generation_;
}

void Font::clear_atlas() {
  atlas_size_ = initial_atlas_size;
  atlas_.assign(size_t(atlas_size_) * atlas_size_, 0);
  shelf_ = {0, 0};
  shelf_height_ = 0;
  dirty_ = {atlas_size_, 0};
  // Metrics stay valid; only the pixels are gone, and each glyph is baked again when next asked
  // for.
  for (auto& [key, g] : glyphs_) g.baked = false;
  overflowed_ = false;
  ++generation_;
}

glm::ivec2 Font::take_dirty_rows() {
  const glm::ivec2 rows = dirty_;
  // First row past the last one means nothing is dirty, and the min and max in baked_glyph() start
  // from it.
  dirty_ = {atlas_size_, 0};
  return rows;
}

void Font::begin_frame() {
  // Clearing makes every atlas place handed out earlier stale, so it waits for the start of a
  // frame and does not happen in pack().
  if (overflowed_) clear_atlas();
}

}  // namespace frontend
