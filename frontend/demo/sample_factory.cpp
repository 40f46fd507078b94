/*
 * Builds a factory scene and an interface draw list as plain data from a time in seconds. No state
 * is kept between calls: motion comes from sines and wrapped multiples of the time, so the same
 * arguments give the same picture. The functions for the factory's areas add their shapes through
 * one shared Placer, which shifts them to the middle of the map, and they reuse the helpers for
 * workers, vehicles and trees. The interface list is built back to front, with the scrolling rows
 * held between a clip push and its pop.
 */
#include "frontend/demo/sample_factory.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

#include "frontend/colour.hpp"

namespace frontend::demo {

namespace {

using glm::vec3;

// Everything is placed around the middle of the map, where the game's camera rig starts.
const vec3 centre{935.0f, 0.0f, 400.0f};

// Writes into a view it does not own, so the view must outlive it. Positions passed in are
// relative to the map's centre.
class Placer {
 public:
  explicit Placer(SceneView& view) : view_(view) {}

  // Returns a reference into the instance vector. Set extra fields such as the pattern before the
  // next add, which may move the storage and leave the reference dangling.
  ShapeInstance& add(ShapeKind kind, vec3 at, vec3 size, glm::vec4 colour, float yaw = 0.0f,
                     float roll = 0.0f) {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), centre + at);
    if (yaw != 0.0f) model = glm::rotate(model, glm::radians(yaw), vec3(0, 1, 0));
    // Roll is multiplied in last, so it acts first: the shape tips about its own z axis and is
    // then turned about the vertical.
    if (roll != 0.0f) model = glm::rotate(model, glm::radians(roll), vec3(0, 0, 1));
    ShapeInstance s;
    s.kind = kind;
    s.model = model;
    s.size = size;
    s.colour = colour;
    view_.instances.push_back(s);
    return view_.instances.back();
  }
  // A shape resting on the ground (or on `base`) instead of centred on `at`.
  ShapeInstance& stand(ShapeKind kind, vec3 at, vec3 size, glm::vec4 colour, float yaw = 0.0f) {
    // Half the height lifts the centre: a shape 52 high standing at y 0 is centred at y 26.
    return add(kind, at + vec3(0, 0.5f * size.y, 0), size, colour, yaw);
  }
  void label(vec3 at, std::string text, float size, glm::vec4 colour) {
    WorldLabel l;
    l.position = centre + at;
    l.text = std::move(text);
    l.size = size;
    l.colour = colour;
    view_.labels.push_back(l);
  }

 private:
  SceneView& view_;
};

// The body reaches y 52, the head runs from 52 to 78, and the hat covers 66 to 72, so it sits
// around the upper half of the head. Head and hat are round in plan and need no yaw.
void worker(Placer& p, vec3 at, glm::vec4 shirt, float yaw) {
  p.stand(ShapeKind::capsule, at, {26, 52, 22}, shirt, yaw);
  p.stand(ShapeKind::sphere, at + vec3(0, 52, 0), {26, 26, 26}, rgb(0xFFD7B0));
  p.stand(ShapeKind::cylinder, at + vec3(0, 66, 0), {28, 6, 28}, rgb(0xFFD23F));
}

void truck(Placer& p, vec3 at, glm::vec4 cab) {
  p.stand(ShapeKind::box, at + vec3(0, 16, -40), {90, 80, 170}, rgb(0xF4F1EA));
  p.stand(ShapeKind::box, at + vec3(0, 16, 75), {90, 64, 56}, cab);
  p.stand(ShapeKind::box, at + vec3(0, 56, 90), {78, 20, 22}, rgb(0xBFE3FF));
  for (float x : {-44.0f, 44.0f}) {
    for (float z : {-90.0f, 10.0f, 75.0f}) {
      // The roll of 90 degrees lays the cylinder on its side with its axis along x. Its centre at
      // 16 is half the diameter of 32, so the wheel just touches the truck's base height.
      p.add(ShapeKind::cylinder, at + vec3(x, 16, z), {32, 12, 32}, rgb(0x2F3640), 0.0f, 90.0f);
    }
  }
}

void forklift(Placer& p, vec3 at, float yaw) {
  const float s = std::sin(glm::radians(yaw)), c = std::cos(glm::radians(yaw));
  // Converts a distance along the vehicle into a world position, matching what yaw does to the
  // local z axis. At yaw 90 the sine is 1 and the cosine 0, so ahead(40) lies 40 units along +x.
  const auto ahead = [&](float d) { return at + vec3(s * d, 0, c * d); };
  p.stand(ShapeKind::box, at + vec3(0, 8, 0), {50, 36, 70}, rgb(0xFFC21A), yaw);
  p.stand(ShapeKind::box, ahead(-10) + vec3(0, 44, 0), {44, 6, 40}, rgb(0x4A4F57), yaw);
  p.stand(ShapeKind::box, ahead(40), {46, 80, 6}, rgb(0x4A4F57), yaw);
  p.stand(ShapeKind::box, ahead(55) + vec3(0, 4, 0), {40, 24, 30}, rgb(0xA0522D), yaw);
  worker(p, ahead(-6) + vec3(0, 20, 0), rgb(0x3D8BFF), yaw);
}

// Uses five shapes, so a row of eight trees adds 40; the count in the header depends on it. Only
// the two crown spheres take the sway, while the trunk and pods stay still.
void cocoa_tree(Placer& p, vec3 at, float sway) {
  p.stand(ShapeKind::cylinder, at, {16, 70, 16}, rgb(0x8B5A2B));
  p.add(ShapeKind::sphere, at + vec3(sway, 96, 0), {100, 78, 100}, rgb(0x4CB050));
  p.add(ShapeKind::sphere, at + vec3(sway + 18, 124, 10), {62, 52, 62}, rgb(0x66C963));
  p.add(ShapeKind::capsule, at + vec3(14, 46, 12), {14, 26, 14}, rgb(0xFF9B38));
  p.add(ShapeKind::capsule, at + vec3(-12, 52, -10), {14, 26, 14}, rgb(0xE3702B));
}

void planting_area(Placer& p, float t, int rows) {
  p.add(ShapeKind::plane, {-200, 0.5f, 1500}, {1500, 0, 1300}, rgb(0x8FD16A));
  for (int r = 0; r < rows; ++r) {
    for (int i = 0; i < 8; ++i) {
      // The phase i + r makes neighbouring trees lean at different moments, while trees with the
      // same sum move together. One sway takes about 4.2 seconds.
      const float sway = 3.0f * std::sin(t * 1.5f + float(i + r));
      // The ground plane has a fixed size and ends at z 2150. The eighth row stands at 2070, so
      // any further rows stand beyond the plane.
      cocoa_tree(p, {-800 + 170.0f * i, 0, 950 + 160.0f * r}, sway);
    }
  }
  for (int i = 0; i < 4; ++i) {
    const float z = 980 + 160.0f * i + 40.0f * std::sin(t + i);
    // Starting at x -715 in steps of 340, two tree columns, each worker keeps to a lane midway
    // between trunks while pacing 40 units either way along z.
    worker(p, {-715 + 340.0f * i, 0, z}, rgb(0xF0524D), 180.0f);
  }
  // The collection pile: crates stacked by the road.
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the column and the integer division the layer: crate 4 goes to column 1,
    // layer 1, at x -514 and y 40.
    p.stand(ShapeKind::box, {-560 + 46.0f * (i % 3), 40.0f * float(i / 3), 820}, {40, 40, 40},
            rgb(0xC27C3A));
  }
  p.label({-200, 260, 1300}, "种植区", 60, rgb(0xFFFFFF));
}

void roads(Placer& p, float t) {
  // The length stays on local z and the yaw swings it along world x, because the dashes run along
  // local z.
  auto& across = p.add(ShapeKind::box, {0, 1, 700}, {140, 2, 2600}, rgb(0x5B6470), 90.0f);
  across.pattern = Pattern::dashes;
  across.uv_tiling = {1, 26};
  // Centred at y 1 with a height of 2, the road's surface lies at 2, above the production area's
  // plane at 0.5, which it overlaps between x 450 and 500.
  auto& along = p.add(ShapeKind::box, {520, 1, -270}, {140, 2, 1760}, rgb(0x5B6470));
  along.pattern = Pattern::dashes;
  along.uv_tiling = {1, 18};
  for (int i = 0; i < 5; ++i) {
    p.stand(ShapeKind::cone, {600, 2, 560 - 220.0f * i}, {24, 40, 24}, rgb(0xFF7A2F));
  }
  // Wraps after 1400 units, about 11.7 seconds, when both forklifts jump back to their starts. The
  // second covers 0.6 of that distance the other way, from x 500 to -340.
  const float drive = std::fmod(t * 120.0f, 1400.0f);
  forklift(p, {-700 + drive, 2, 700}, 90.0f);
  forklift(p, {500 - drive * 0.6f, 2, 720}, -90.0f);
}

void drying_yard(Placer& p) {
  p.add(ShapeKind::plane, {-560, 0.8f, 360}, {560, 0, 420}, rgb(0xE8D9B5));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const vec3 at{-740 + 180.0f * c, 0, 230 + 130.0f * r};
      p.stand(ShapeKind::box, at, {150, 24, 90}, rgb(0xC9A06A));
      // The slab starts at the tray's top, y 24, and is 20 units smaller each way, which leaves a
      // rim of 10 showing all round.
      p.stand(ShapeKind::box, at + vec3(0, 24, 0), {130, 6, 70}, rgb(0x7A4A2A));
    }
  }
  worker(p, {-470, 0, 300}, rgb(0x9B59B6), 45.0f);
}

void production_area(Placer& p, float t) {
  p.add(ShapeKind::plane, {0, 0.5f, -350}, {1000, 0, 800}, rgb(0xDCD6CA));
  for (int line = 0; line < 3; ++line) {
    const float x = -340 + 210.0f * line;
    p.stand(ShapeKind::box, {x, 0, -300}, {70, 40, 600}, rgb(0x8E99A6));
    // Centred at 42 with a height of 4, the belt rests on the 40 high base and ends at 44, the
    // height the bars stand on.
    auto& belt = p.add(ShapeKind::box, {x, 42, -300}, {56, 4, 600}, rgb(0x3B4048));
    belt.pattern = Pattern::stripes;
    belt.uv_tiling = {1, 15};
    // At 40 units a repeat, 1.2 repeats a second is 48 units a second, the speed of the bars
    // below. Change one and the bars appear to slide on the belt.
    belt.uv_offset = {0, -t * 1.2f};
    for (int bar = 0; bar < 5; ++bar) {
      // The bars follow each other 120 units apart, run from z -560 to 0, where the belt ends, and
      // then start again.
      const float z = -560 + std::fmod(t * 48.0f + 120.0f * bar, 560.0f);
      p.stand(ShapeKind::box, {x, 44, z}, {36, 12, 22}, rgb(0x6B3A1E));
    }
    const glm::vec4 machine = line == 1 ? rgb(0xFF8FB1) : rgb(0x7FC8F8);
    p.stand(ShapeKind::box, {x, 0, -640}, {110, 120, 110}, machine);
    p.stand(ShapeKind::cylinder, {x, 120, -640}, {60, 30, 60}, rgb(0xFFFFFF));
    // A robot arm at the head of the line.
    p.stand(ShapeKind::cylinder, {x + 70, 0, 20}, {50, 30, 50}, rgb(0xFF8A3D));
    // The arm swings 25 degrees either way about its own middle, and the line number shifts the
    // phase so the three arms do not move in step.
    p.add(ShapeKind::capsule, {x + 70, 70, 20}, {22, 90, 22}, rgb(0xFFB36B), 0.0f,
          25.0f * std::sin(t * 2.0f + line));
  }
  p.label({-150, 220, -300}, "生产区", 60, rgb(0xFFFFFF));
}

void warehouse(Placer& p) {
  p.stand(ShapeKind::box, {-150, 0, -1050}, {700, 220, 360}, rgb(0xF2C36B));
  p.stand(ShapeKind::box, {-150, 220, -1050}, {740, 30, 400}, rgb(0xE0574F));
  for (int i = 0; i < 3; ++i) {
    // The wall's front face is at z -870. The doors span -872 to -864, so they are sunk 2 units
    // into the wall and stand out 6, which keeps the two surfaces from coinciding.
    p.stand(ShapeKind::box, {-360 + 210.0f * i, 0, -868}, {120, 150, 8}, rgb(0x8A5A3B));
  }
  p.stand(ShapeKind::cylinder, {300, 0, -1050}, {160, 320, 160}, rgb(0xB8C4CF));
  // Stands on the cylinder's top at y 320 and is 20 units wider, so it overhangs by 10.
  p.stand(ShapeKind::cone, {300, 320, -1050}, {180, 90, 180}, rgb(0xE0574F));
  p.label({-150, 330, -1050}, "Lv.5", 70, rgb(0xFFD23F));
}

void delivery(Placer& p, float t) {
  auto& road = p.add(ShapeKind::box, {0, 1, -1400}, {160, 2, 2600}, rgb(0x5B6470), 90.0f);
  road.pattern = Pattern::dashes;
  road.uv_tiling = {1, 24};
  // Both trucks restart together every 10 seconds; by then the first has covered 1600 units and
  // the second 800.
  const float drive = std::fmod(t * 160.0f, 1600.0f);
  truck(p, {-800 + drive, 2, -1400}, rgb(0xF0524D));
  truck(p, {-300 + drive * 0.5f, 2, -1400}, rgb(0x3D8BFF));
  p.stand(ShapeKind::box, {640, 0, -1320}, {20, 120, 20}, rgb(0xFFFFFF));
  // The bar spans x 470 to 650, so its end is flush with the outer side of the post centred at
  // 640.
  p.add(ShapeKind::box, {560, 110, -1320}, {180, 12, 12}, rgb(0xF0524D));
}

void pond_and_farm(Placer& p, float t) {
  // With its centre at -4 and a height of 10, the water's surface is at y 1, just above ground
  // level. Unequal x and z sizes make the pond oval.
  auto& water = p.add(ShapeKind::cylinder, {900, -4, 300}, {420, 10, 300}, rgb(0x4FB3E8));
  water.pattern = Pattern::waves;
  water.uv_tiling = {1, 6};
  water.uv_offset = {t * 0.05f, t * 0.3f};
  for (int i = 0; i < 7; ++i) {
    p.stand(ShapeKind::box, {760 + 50.0f * i, 0, -200}, {10, 50, 10}, rgb(0xFFFFFF));
  }
  // The rail runs from x 750 to 1070, 5 units past the outer posts at each end.
  p.stand(ShapeKind::box, {910, 30, -200}, {320, 8, 6}, rgb(0xFFFFFF));
  for (int i = 0; i < 3; ++i) {
    const vec3 at{800 + 110.0f * i, 0, -90 - 30.0f * (i % 2)};
    p.stand(ShapeKind::box, at + vec3(0, 22, 0), {44, 40, 80}, rgb(0xFFFFFF));
    p.stand(ShapeKind::box, at + vec3(0, 40, 46), {30, 30, 30}, rgb(0xFFFFFF));
    // Most of this sphere is buried in the body. Its top at y 64 rises 2 units above the body's
    // top at 62, so just a dark patch shows.
    p.stand(ShapeKind::sphere, at + vec3(10, 44, -10), {22, 20, 26}, rgb(0x2F3640));
    for (float dx : {-14.0f, 14.0f}) {
      for (float dz : {-28.0f, 28.0f}) {
        // The legs are 22 high, which is exactly where the body begins.
        p.stand(ShapeKind::cylinder, at + vec3(dx, 0, dz), {10, 22, 10}, rgb(0xF5CBA7));
      }
    }
  }
  // Flowers along the fence.
  for (int i = 0; i < 10; ++i) {
    p.stand(ShapeKind::sphere, {740 + 36.0f * i, 0, -250}, {18, 18, 18},
            i % 2 ? rgb(0xFF6FA5) : rgb(0xFFE066));
  }
  p.label({900, 200, 0}, "管理区", 60, rgb(0xFFFFFF));
}

}  // namespace

SceneView sample_factory(float seconds, int tree_rows) {
  SceneView view;
  // The rig's main camera: pitched down and turned so the map's grid runs diagonally.
  const glm::quat yaw = glm::angleAxis(glm::radians(28.0f), vec3(0, 1, 0));
  const glm::quat pitch = glm::angleAxis(glm::radians(48.0f), vec3(1, 0, 0));
  // Pitch is applied first, about the camera's own x axis, and yaw then turns the result about the
  // vertical. This order keeps the horizon level.
  view.camera.rotation = yaw * pitch;
  view.camera.orthographic_size = 1200.0f;
  // Needs the rotation set above, since forward() depends on it. Stepping back along the view
  // direction puts the map's centre in the middle of the picture, 4000 units away and well between
  // the near and far planes.
  view.camera.position = centre - view.camera.forward() * 4000.0f;
  view.camera.near_plane = 10.0f;
  view.camera.far_plane = 9000.0f;
  Placer p(view);
  planting_area(p, seconds, tree_rows);
  roads(p, seconds);
  drying_yard(p);
  production_area(p, seconds);
  warehouse(p);
  delivery(p, seconds);
  pond_and_farm(p, seconds);
  return view;
}

// Positions are in design pixels from the top left with y downwards. Entries are appended from
// back to front, so a panel has to be pushed before the icon and text that lie on it.
UiDrawList sample_main_screen(float seconds) {
  UiDrawList ui;
  const glm::vec4 ink = rgb(0x3B2A20);
  const auto text = [&](Rect box, std::string s, float size, glm::vec4 colour, Align align,
                        bool bold = true, float outline = 0.0f) {
    TextRun t;
    t.box = box;
    t.text = std::move(s);
    t.size = size;
    t.colour = colour;
    t.align = align;
    t.vertical_align = Align::centre;
    t.bold = bold;
    t.outline = outline;
    t.outline_colour = ink;
    ui.push_back(t);
  };
  const auto panel = [&](Rect r, glm::vec4 top, glm::vec4 bottom, float radius, float border,
                         float shadow) {
    Panel p;
    p.rect = r;
    p.fill = top;
    p.fill_bottom = bottom;
    p.radius = radius;
    p.border_width = border;
    p.border_colour = rgb(0xFFFFFF, 0.9f);
    p.shadow_blur = shadow;
    ui.push_back(p);
  };
  const auto icon = [&](Rect r, Icon i, glm::vec4 tint = glm::vec4(1.0f), float turn = 0.0f) {
    ui.push_back(IconQuad{r, i, tint, turn});
  };

  // Money and income.
  panel({{24, 64}, {330, 88}}, rgb(0x000000, 0.45f), rgb(0x000000, 0.55f), 44, 0, 0);
  icon({{28, 66}, {84, 84}}, Icon::coin);
  text({{120, 64}, {220, 56}}, "1.25m", 46, rgb(0xFFFFFF), Align::start, true, 0.06f);
  text({{120, 112}, {220, 34}}, "+3.4k/s", 26, rgb(0xB6F5A8), Align::start);

  // Star rating.
  panel({{436, 64}, {290, 88}}, rgb(0x000000, 0.45f), rgb(0x000000, 0.55f), 44, 0, 0);
  for (int i = 0; i < 5; ++i) {
    icon({{450.0f + 54.0f * i, 80}, {56, 56}}, Icon::star,
         i < 3 ? glm::vec4(1.0f) : rgb(0x6B6B6B, 0.9f));
  }

  // Boost buttons down the right edge.
  const Icon boosts[] = {Icon::bolt, Icon::truck, Icon::clock, Icon::gift};
  // Read with the same index as the icons above, so both arrays need an entry for each of the four
  // buttons.
  const char* timers[] = {"x2", "04:59", "12:30", "Free"};
  for (int i = 0; i < 4; ++i) {
    const float y = 220.0f + 150.0f * i;
    panel({{626, y}, {104, 104}}, rgb(0xFFE27A), rgb(0xFFB627), 52, 5, 10);
    // Only the last button's icon moves, 4 pixels up and down.
    const float bob = i == 3 ? 4.0f * std::sin(seconds * 4.0f) : 0.0f;
    icon({{640, y + 10 + bob}, {76, 76}}, boosts[i]);
    text({{606, y + 92}, {144, 40}}, timers[i], 28, rgb(0xFFFFFF), Align::centre, true, 0.08f);
  }

  // The technology panel with a scrolling, clipped list.
  panel({{20, 1010}, {710, 500}}, rgb(0xFFF8EC), rgb(0xFCE9CF), 36, 6, 18);
  panel({{170, 984}, {410, 76}}, rgb(0xFF8A3D), rgb(0xE8612C), 38, 5, 8);
  text({{170, 984}, {410, 76}}, "种植区 Lv.3", 40, rgb(0xFFFFFF), Align::centre, true, 0.07f);
  icon({{654, 1030}, {56, 56}}, Icon::close);
  // Limits the rows that follow to y 1080 to 1490. The title and the close icon are pushed earlier
  // and so are not cut.
  ui.push_back(PushClip{{{40, 1080}, {670, 410}}});
  const char* names[] = {"采集速度", "Harvesters", "Forklift load", "Truck speed", "Sale price"};
  const Icon icons[] = {Icon::tree, Icon::hand, Icon::gear, Icon::truck, Icon::coin};
  // The list moves 30 pixels a second and jumps back after 120, the distance between two rows,
  // every 4 seconds.
  const float scroll = std::fmod(seconds * 30.0f, 120.0f);
  for (int i = 0; i < 5; ++i) {
    const float y = 1090.0f + 120.0f * i - scroll;
    panel({{44, y}, {662, 108}}, rgb(0xFFFFFF), rgb(0xF5EEE3), 24, 0, 0);
    icon({{58, y + 14}, {80, 80}}, icons[i]);
    text({{152, y + 8}, {300, 48}}, names[i], 32, ink, Align::start);
    text({{152, y + 54}, {120, 40}}, "Lv." + std::to_string(12 + 3 * i), 26, rgb(0x8A7A6A),
         Align::start, false);
    // Progress towards the area's cap.
    panel({{260, y + 66}, {210, 20}}, rgb(0xE6DCCF), rgb(0xE6DCCF), 10, 0, 0);
    // The filled part grows with the row from 0.3 to 0.9 of the track, 63 to 189 of its 210
    // pixels, so it never runs past the end.
    panel({{260, y + 66}, {210.0f * (0.3f + 0.15f * i), 20}}, rgb(0x7ED957), rgb(0x4CB050), 10, 0,
          0);
    panel({{500, y + 18}, {192, 74}}, rgb(0x7ED957), rgb(0x3FA34D), 37, 4, 6);
    icon({{510, y + 28}, {54, 54}}, Icon::coin);
    text({{562, y + 18}, {124, 74}}, std::to_string(2 + i) + ".5k", 32, rgb(0xFFFFFF),
         Align::centre, true, 0.07f);
  }
  // Must match the push above; otherwise the bottom bar at y 1530, outside the clipped area, would
  // be cut away.
  ui.push_back(PopClip{});

  // Bottom bar.
  const Icon tabs[] = {Icon::gear, Icon::lock, Icon::check};
  const char* tab_names[] = {"科技", "Unlock", "任务"};
  for (int i = 0; i < 3; ++i) {
    const float x = 40.0f + 236.0f * i;
    panel({{x, 1530}, {200, 76}}, rgb(0x5AA9FF), rgb(0x2F7FE0), 24, 4, 8);
    icon({{x + 10, 1538}, {60, 60}}, tabs[i]);
    text({{x + 68, 1530}, {124, 76}}, tab_names[i], 32, rgb(0xFFFFFF), Align::centre, true, 0.06f);
  }

  // A floating message, fading as it rises.
  const float rise = std::fmod(seconds, 2.0f);
  // Over the 2 seconds of a cycle the opacity falls from 1 towards 0 while the message climbs 80
  // pixels, so it has faded out before it jumps back to the start.
  const float fade = 1.0f - 0.5f * rise;
  panel({{95, 760 - 40 * rise}, {560, 76}}, rgb(0x000000, 0.6f * fade), rgb(0x000000, 0.6f * fade),
        38, 0, 0);
  text({{95, 760 - 40 * rise}, {560, 76}}, "Not enough money,failed to start", 30,
       rgb(0xFFFFFF, fade), Align::centre, false);
  icon({{80, 320}, {90, 90}}, Icon::arrow, glm::vec4(1.0f), 0.6f);
  return ui;
}

}  // namespace frontend::demo
