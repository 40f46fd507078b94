/*
 * Describes each icon as a list of distance shapes in a 128 by 128 cell and rasterises them on the
 * CPU into one atlas. For each pixel the shapes are first joined into an outline that gives the
 * rim, then painted over it in list order, with erasing layers cutting holes. The painter and the
 * texture coordinate look-up both derive a cell from the icon's enum value, so the two must change
 * together.
 */
#include "frontend/icons.hpp"

#include "frontend/colour.hpp"
#include "frontend/sdf_shapes.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

namespace {

using glm::vec2;
using glm::vec4;

// One step of an icon's painting. Order in the list matters: a layer covers those before it, and
// an erasing one leaves later layers untouched.
struct Layer {
  Distance shape;
  vec4 colour;         // straight alpha
  bool erase = false;  // cuts through everything painted before it
};

const vec2 centre{64.0f, 64.0f};

std::vector<Layer> icon_layers(Icon icon) {
  const vec4 white = rgb(0xFFFFFF);
  switch (icon) {
    case Icon::circle:
      return {{circle(centre, 52), white}};
    case Icon::star:
      return {{polygon(star_points({64, 68}, 60, 27, 5)), rgb(0xFFC21A)},
              {polygon(star_points({64, 68}, 38, 17, 5)), rgb(0xFFDD55)}};
    case Icon::coin:
      return {{circle(centre, 56), rgb(0xE09A12)},
              {circle({64, 60}, 48), rgb(0xFFC72C)},
              {ring({64, 60}, 30, 9), rgb(0xE09A12)},
              {box({64, 60}, {5, 20}, 4), rgb(0xE09A12)},
              {stroke({{38, 34}, {50, 24}}, 8), rgb(0xFFF1B0)}};
    case Icon::arrow:
      return {{polygon({{12, 50}, {70, 50}, {70, 20}, {118, 64}, {70, 108}, {70, 78}, {12, 78}}),
               white}};
    case Icon::gear: {
      std::vector<Layer> layers{{circle(centre, 40), rgb(0x9AA7B4)}};
      for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart, centred 44 from the middle and turned by the same angle.
        // For i = 1 the centre is about (95.1, 95.1).
        const float a = glm::pi<float>() * i / 4;
        layers.push_back(
            {box(centre + 44.0f * vec2(std::cos(a), std::sin(a)), {12, 10}, 3, a), rgb(0x9AA7B4)});
      }
      layers.push_back({circle(centre, 28), rgb(0xB8C4CF)});
      // Comes last so that it cuts through both discs and the rim beneath. Only its shape counts;
      // the colour of an erasing layer is not read.
      layers.push_back({circle(centre, 14), white, true});
      return layers;
    }
    case Icon::truck:
      return {
          {box({48, 58}, {40, 28}, 6), rgb(0xFF8A3D)}, {box({102, 66}, {20, 20}, 6), rgb(0x3D8BFF)},
          {box({106, 58}, {10, 8}, 3), rgb(0xCFE8FF)}, {box({70, 88}, {56, 6}, 3), rgb(0x55606B)},
          {circle({34, 96}, 14), rgb(0x2F3640)},       {circle({100, 96}, 14), rgb(0x2F3640)},
          {circle({34, 96}, 6), rgb(0xC9D1D9)},        {circle({100, 96}, 6), rgb(0xC9D1D9)}};
    case Icon::tree:
      return {{box({64, 96}, {10, 26}, 4), rgb(0x8B5A2B)},
              {circle({42, 62}, 26), rgb(0x3FA34D)},
              {circle({86, 62}, 26), rgb(0x3FA34D)},
              {circle({64, 40}, 30), rgb(0x52BF5E)},
              {circle({54, 32}, 9), rgb(0x7DDB86)}};
    case Icon::lock:
      return {{ring({64, 50}, 26, 12), rgb(0xA7B0BA)},
              {box({64, 82}, {40, 32}, 10), rgb(0xFFB627)},
              {circle({64, 76}, 9), white, true},
              {box({64, 90}, {4, 12}, 2), white, true}};
    case Icon::check:
      return {{stroke({{22, 66}, {52, 96}, {108, 36}}, 20), rgb(0x3CCB5A)}};
    case Icon::close:
      return {{stroke({{28, 28}, {100, 100}}, 20), rgb(0xF0524D)},
              {stroke({{100, 28}, {28, 100}}, 20), rgb(0xF0524D)}};
    case Icon::plus:
      return {{box(centre, {12, 48}, 6), rgb(0x3CCB5A)}, {box(centre, {48, 12}, 6), rgb(0x3CCB5A)}};
    case Icon::clock:
      return {{circle(centre, 54), rgb(0x4A90E2)},
              {circle(centre, 44), white},
              {stroke({{64, 64}, {64, 32}}, 9), rgb(0x34495E)},
              {stroke({{64, 64}, {86, 76}}, 9), rgb(0x34495E)},
              {circle(centre, 6), rgb(0xF0524D)}};
    case Icon::gift:
      return {{box({64, 82}, {46, 34}, 6), rgb(0xF0524D)},
              {box({64, 50}, {52, 12}, 5), rgb(0xFF6F6A)},
              {box({64, 80}, {9, 38}), rgb(0xFFD23F)},
              {ring({48, 28}, 12, 8), rgb(0xFFD23F)},
              {ring({80, 28}, 12, 8), rgb(0xFFD23F)}};
    case Icon::bolt:
      return {{polygon({{76, 6}, {24, 72}, {58, 72}, {46, 122}, {104, 50}, {68, 50}, {84, 6}}),
               rgb(0xFFD23F)}};
    case Icon::cocoa:
      return {{box(centre, {30, 54}, 30, 0.5f), rgb(0xC8682B)},
              {stroke({{54, 18}, {38, 96}}, 5), rgb(0xA04E1E)},
              {stroke({{76, 26}, {62, 108}}, 5), rgb(0xA04E1E)},
              {box({58, 44}, {6, 16}, 6, 0.5f), rgb(0xE89457)}};
    case Icon::hand:
      return {{box({52, 44}, {11, 36}, 11), white},
              {box({70, 88}, {36, 30}, 14), white},
              {box({86, 66}, {9, 16}, 9), white},
              {box({104, 72}, {8, 14}, 8), white}};
  }
  return {};
}

void paint_icon(Image& atlas, Icon icon) {
  const std::vector<Layer> layers = icon_layers(icon);
  // Cells fill row by row: gear has value 4, so it lands in column 0 of row 1.
  const int column = int(icon) % icon_columns, row = int(icon) / icon_columns;
  // A soft dark rim around the whole picture keeps it readable on any panel.
  const vec4 rim = rgb(0x3B2A20, 0.85f);
  constexpr float rim_width = 4.0f;
  for (int y = 0; y < icon_cell; ++y) {
    for (int x = 0; x < icon_cell; ++x) {
      // Shapes are sampled at pixel centres, so x = 0 is tested at 0.5.
      const vec2 p(x + 0.5f, y + 0.5f);
      float outside = 1e9f;
      for (const Layer& l : layers) {
        // The smallest distance is that of the shapes' union, so the rim follows the joined
        // outline and not each part. Erasing layers are left out, as they add nothing to the
        // picture.
        if (!l.erase) outside = std::min(outside, l.shape(p));
      }
      // Subtracting the width moves the outline 4 pixels outwards. The colour is multiplied by its
      // alpha here, because the blending below works on premultiplied values.
      vec4 out = vec4(glm::vec3(rim) * rim.w, rim.w) * coverage(outside - rim_width);
      for (const Layer& l : layers) {
        const float c = coverage(l.shape(p));
        if (l.erase) {
          // Scales colour and alpha together, which keeps the value premultiplied; full coverage
          // clears the pixel, rim included.
          out *= 1.0f - c;
        } else {
          const vec4 src = vec4(glm::vec3(l.colour) * l.colour.w, l.colour.w) * c;
          // Source-over for premultiplied colour. An opaque layer covering half a pixel over a rim
          // of alpha 0.85 gives 0.5 + 0.85 * 0.5 = 0.925.
          out = src + out * (1.0f - src.w);
        }
      }
      // Clamping comes before the conversion to bytes, and rounding keeps it from cutting
      // fractions off: 0.5 becomes 128, not 127.
      atlas.set_pixel(column * icon_cell + x, row * icon_cell + y,
                      glm::u8vec4(glm::round(glm::clamp(out, 0.0f, 1.0f) * 255.0f)));
    }
  }
}

}  // namespace

Image paint_icon_atlas() {
  // Rounds up so that a part-filled last row still gets space: 16 icons in 4 columns need 4 rows,
  // 17 would need 5.
  const int rows = (icon_count + icon_columns - 1) / icon_columns;
  Image atlas(icon_columns * icon_cell, rows * icon_cell);
  for (int i = 0; i < icon_count; ++i) paint_icon(atlas, Icon(i));
  return atlas;
}

glm::vec4 icon_uv(Icon icon) {
  const int rows = (icon_count + icon_columns - 1) / icon_columns;
  // Converted to float so that the divisions below keep their fractions. For gear, column 0 and
  // row 1 give (0, 0.25, 0.25, 0.5).
  const float column = float(int(icon) % icon_columns), row = float(int(icon) / icon_columns);
  return {column / icon_columns, row / rows, (column + 1) / icon_columns, (row + 1) / rows};
}

}  // namespace frontend
