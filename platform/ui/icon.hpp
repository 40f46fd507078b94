#pragma once
// Icons are drawn from simple shapes declared in the package, in a unit box (0..1 on both
// axes) that the renderer maps onto the icon's rectangle.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/geometry.hpp"

namespace platform::ui {

enum class IconShapeKind { rect, ellipse, star, triangle, text };
enum class Direction { up, down, left, right };

struct IconShape {
  IconShapeKind kind = IconShapeKind::rect;
  Rect box;  // in the unit box
  Colour colour;
  float radius = 0;                     // rect: corner radius, a fraction of the shorter side
  Direction direction = Direction::up;  // triangle: where its tip points
  std::string text;                     // text: the characters, as high as the box
};

struct Icon {
  std::vector<IconShape> shapes;  // drawn in order
};

using IconSet = std::map<std::string, Icon, std::less<>>;

}  // namespace platform::ui
