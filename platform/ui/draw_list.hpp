#pragma once
// The draw list: what a renderer draws for a view, back to front, without knowing the kinds.
// Each item is a box (its fill, border, corner radius or ellipse), then an icon of the package
// in the icon rectangle, then a text in the text rectangle, all in design pixels, at the
// item's alpha. Progress bars give two items (the track, then the filled part).

#include <string_view>
#include <vector>

#include "platform/ui/component.hpp"
#include "platform/ui/icon.hpp"
#include "platform/ui/look.hpp"

namespace platform::ui {

struct DrawItem {
  const Component* source = nullptr;
  Rect rect;
  float alpha = 1;

  Colour fill;
  Colour border;
  float border_width = 0;
  float radius = 0;
  Shape shape = Shape::rect;

  const Icon* icon = nullptr;  // nullptr: none
  Rect icon_rect;

  std::string_view text;  // empty: none
  Rect text_rect;
  float font_size = 0;
  Colour text_colour;
  Align align = Align::center;
  VAlign valign = VAlign::middle;
  bool wrap = false;
  bool bold = false;
};

// The items of the shown components under root (root included), in drawing order.
std::vector<DrawItem> make_draw_list(const Component& root, const IconSet& icons);
// The same, appended to `out`, whose storage a renderer keeps from frame to frame.
void append_draw_list(const Component& root, const IconSet& icons, std::vector<DrawItem>& out);

}  // namespace platform::ui
