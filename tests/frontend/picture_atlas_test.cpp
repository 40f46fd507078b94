#include "frontend/picture_atlas.hpp"

#include <gtest/gtest.h>

using frontend::paint_picture_atlas;
using frontend::PictureShape;

namespace {

using Kind = PictureShape::Kind;

TEST(PictureAtlasTest, PaintsEachPictureInItsCellInOrder) {
  const auto red = glm::vec4(1, 0, 0, 1), blue = glm::vec4(0, 0, 1, 0.5f);
  const frontend::PictureAtlas atlas = paint_picture_atlas(
      {{{Kind::rect, {0, 0}, {1, 1}, red}},
       {{Kind::rect, {0.5f, 0}, {0.5f, 1}, red}, {Kind::ellipse, {0, 0}, {1, 1}, blue}},
       {}},
      32);
  // Three pictures in a square of cells: two columns, two rows.
  EXPECT_EQ(atlas.image.width, 64);
  EXPECT_EQ(atlas.image.height, 64);
  ASSERT_EQ(atlas.uv.size(), 3u);
  EXPECT_LT(atlas.uv[0].x, atlas.uv[1].x);
  EXPECT_EQ(atlas.uv[0].y, atlas.uv[1].y);
  EXPECT_LT(atlas.uv[1].w, atlas.uv[2].w);

  EXPECT_EQ(atlas.image.pixel(16, 16), glm::u8vec4(255, 0, 0, 255));
  // The second: half blue over nothing on its left, blue over red on its right (premultiplied).
  EXPECT_EQ(atlas.image.pixel(32 + 8, 16), glm::u8vec4(0, 0, 128, 128));
  EXPECT_EQ(atlas.image.pixel(32 + 24, 16), glm::u8vec4(128, 0, 128, 255));
  EXPECT_EQ(atlas.image.pixel(32 + 1, 1).w, 0) << "outside the ellipse";
  EXPECT_EQ(atlas.image.pixel(16, 48).w, 0) << "an empty picture";
}

TEST(PictureAtlasTest, TrianglesPointWhereTheyAreTurned) {
  std::vector<frontend::Picture> pictures;
  for (int turns = 0; turns < 4; ++turns)
    pictures.push_back({{Kind::triangle, {0, 0}, {1, 1}, glm::vec4(1), 0, turns}});
  const auto atlas = paint_picture_atlas(pictures, 40);
  // Next to each tip the triangle covers its pixel; on the far side near that corner it does not.
  const glm::ivec2 tips[] = {{20, 2}, {37, 20}, {20, 37}, {2, 20}};
  const glm::ivec2 clear[] = {{2, 2}, {37, 2}, {37, 37}, {2, 37}};
  for (int i = 0; i < 4; ++i) {
    const glm::ivec2 cell(i % 2 * 40, i / 2 * 40);
    EXPECT_GT(atlas.image.pixel(cell.x + tips[i].x, cell.y + tips[i].y).w, 100) << i;
    EXPECT_EQ(atlas.image.pixel(cell.x + clear[i].x, cell.y + clear[i].y).w, 0) << i;
  }
}

}  // namespace
