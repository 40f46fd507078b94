#pragma once
// How a component looks: everything a renderer needs besides its rectangle, its text and its
// icon. Every kind reads the same fields, so the renderer never asks for the kind.

#include <optional>

#include "platform/ui/geometry.hpp"

namespace platform::ui {

enum class Shape { rect, ellipse };
enum class Align { left, center, right };
enum class VAlign { top, middle, bottom };
// Where a button puts its icon when it has a title too: left of the title, above it, or under
// it filling the button.
enum class IconPlacement { left, top, fill };

struct Look {
  Colour fill;           // background; transparent draws nothing
  Colour selected_fill;  // a selected button's background, when set
  Colour muted_fill;     // the background while the component or an ancestor is muted
  Colour bar_fill;       // a progress bar's filled part
  Colour border;
  float border_width = 0;
  float radius = 0;  // corner radius in design pixels
  Shape shape = Shape::rect;

  Colour text_colour{255, 255, 255, 255};
  Colour muted_text_colour;  // the text's colour while muted, when set
  float font_size = 28;
  Align align = Align::center;
  VAlign valign = VAlign::middle;
  bool wrap = false;
  bool bold = false;

  IconPlacement icon_at = IconPlacement::left;
  // Explicit places of the icon and the text inside the component (its own coordinates);
  // when absent the kind's default layout applies.
  std::optional<Rect> icon_rect;
  std::optional<Rect> text_rect;
};

}  // namespace platform::ui
