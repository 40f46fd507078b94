/*
 * Flattens a component tree into draw items by one recursive walk that carries placement, alpha
 * and the muted state from parent to child. For each component passed, emit fills an item from its
 * look, adds what its kind contributes and appends it if anything would show. Items point into the
 * tree and the icon set (source, text, icon), so they are valid only while both stay alive and the
 * shown strings unchanged.
 */
#include "platform/ui/draw_list.hpp"

#include <algorithm>

#include "platform/ui/button.hpp"
#include "platform/ui/movie_clip.hpp"
#include "platform/ui/picture.hpp"
#include "platform/ui/progress_bar.hpp"

namespace platform::ui {

namespace {

// A pressed button draws a shade darker.
Colour darker(Colour c) {
  // 200 becomes 160; the product is computed as int, so it does not overflow the byte.
  auto shade = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 4 / 5); };
  return {shade(c.r), shade(c.g), shade(c.b), c.a};
}

const Icon* find_icon(const IconSet& icons, std::string_view name) {
  if (name.empty()) return nullptr;
  auto it = icons.find(name);
  return it == icons.end() ? nullptr : &it->second;
}

class Walk {
 public:
  Walk(const IconSet& icons, std::vector<DrawItem>& out) : icons_(icons), out_(out) {}

  void visit(const Component& c, const Placement& placement, float parent_alpha,
             bool parent_muted) {
    // Ends the whole branch: children of a hidden component are not visited, whatever their own
    // flags say.
    if (!c.visible() || !c.gears_pass()) return;
    Placement inner = placement.inside(c);
    Rect box = placement.box_of(c);
    float alpha = parent_alpha * c.alpha();
    const bool muted = parent_muted || c.muted();
    // Emitting before the children puts this item beneath them. Alpha multiplies on the way down,
    // so 0.5 inside 0.5 draws at 0.25.
    emit(c, box, inner.scale, alpha, muted);
    for (int i = 0; i < c.child_count(); ++i) visit(*c.child_at(i), inner, alpha, muted);
  }

 private:
  // A rectangle in the component's own coordinates, on the screen.
  static Rect map(const Rect& box, Vec2 scale, const Rect& local) {
    // The box is already on the screen, so only the local part is scaled: with a box at (100, 50)
    // and scale 2, a local (10, 5, 20, 20) becomes (120, 60, 40, 40).
    return {box.x + local.x * scale.x, box.y + local.y * scale.y, local.w * scale.x,
            local.h * scale.y};
  }

  void emit(const Component& c, const Rect& box, Vec2 scale, float alpha, bool muted) {
    const Look& look = c.look();
    DrawItem item;
    item.source = &c;
    item.rect = box;
    item.alpha = alpha;
    item.fill = look.fill;
    item.border = look.border;
    // One width serves all four sides, so uneven scales use the smaller: at (2, 1) a border of 3
    // stays 3.
    item.border_width = look.border_width * std::min(scale.x, scale.y);
    item.radius = look.radius * std::min(scale.x, scale.y);
    item.shape = look.shape;
    item.icon_rect = look.icon_rect ? map(box, scale, *look.icon_rect) : box;
    item.text_rect = look.text_rect ? map(box, scale, *look.text_rect) : box;
    item.font_size = look.font_size * scale.y;
    item.text_colour = look.text_colour;
    item.align = look.align;
    item.valign = look.valign;
    item.wrap = look.wrap;
    item.bold = look.bold;
    if (muted && look.muted_text_colour.visible()) item.text_colour = look.muted_text_colour;

    switch (c.kind()) {
      case Kind::text:
        item.text = c.text();
        break;
      case Kind::image:
        item.icon = find_icon(icons_, c.as<Image>()->icon());
        break;
      case Kind::loader:
        item.icon = find_icon(icons_, c.as<Loader>()->url());
        break;
      case Kind::movie_clip:
        item.icon = find_icon(icons_, c.as<MovieClip>()->frame_icon());
        break;
      case Kind::button:
        button(*c.as<Button>(), box, scale, item);
        break;
      case Kind::progress_bar: {
        const auto& bar = *c.as<ProgressBar>();
        // The track is appended as a copy, then the same item is reshaped into the filled part: a
        // box 200 wide at fraction 0.25 gives 50, and at 0 the track stands alone.
        out_.push_back(item);
        item.fill = look.bar_fill;
        item.border = {};
        item.rect.w = static_cast<float>(box.w * bar.fraction());
        if (item.rect.w > 0) out_.push_back(item);
        return;
      }
      case Kind::component:
      case Kind::graph:
      case Kind::list:
        break;
    }
    // Comes after the switch, so it also replaces a button's selected or darkened fill.
    if (muted && look.muted_fill.visible()) item.fill = look.muted_fill;
    // A plain container adds no item of its own, yet visit still goes on to its children.
    bool shows_something = item.fill.visible() ||
                           (item.border.visible() && item.border_width > 0) || item.icon ||
                           !item.text.empty();
    if (shows_something) out_.push_back(item);
  }

  void button(const Button& b, const Rect& box, Vec2 scale, DrawItem& item) {
    const Look& look = b.look();
    if (b.selected() && look.selected_fill.visible()) item.fill = look.selected_fill;
    if (b.down()) item.fill = darker(item.fill);
    item.icon = find_icon(icons_, b.icon());
    item.text = b.text();
    const Rect& r = b.rect();
    // The default places of icon and title, in the button's own coordinates.
    Rect icon, text{0, 0, r.w, r.h};
    if (item.icon && item.text.empty()) {
      // An icon alone is centred: a button of 100 by 50 gives a side of 40 at (30, 5).
      float side = std::min(r.w, r.h) * 0.8f;
      icon = {(r.w - side) / 2, (r.h - side) / 2, side, side};
    } else if (item.icon) {
      switch (look.icon_at) {
        case IconPlacement::left: {
          // At 200 by 50 the pad is 6 and the side 38; the title starts at 50 and is 144 wide,
          // which leaves one pad at the right.
          float pad = r.h * 0.12f, side = r.h - 2 * pad;
          icon = {pad, pad, side, side};
          text = {2 * pad + side, 0, std::max(r.w - 3 * pad - side, 0.0f), r.h};
          break;
        }
        case IconPlacement::top: {
          // At 100 by 100 the icon is 60 square and spans y 4 to 64, where the title's strip
          // begins.
          float side = std::min(r.w * 0.8f, r.h * 0.6f);
          icon = {(r.w - side) / 2, r.h * 0.04f, side, side};
          text = {0, r.h * 0.64f, r.w, r.h * 0.36f};
          break;
        }
        case IconPlacement::fill:
          // The title keeps the whole button as its rectangle and so lies over the icon.
          icon = {0, 0, r.w, r.h};
          break;
      }
    }
    // A rectangle given by the look replaces the default one, separately for icon and title.
    item.icon_rect = map(box, scale, look.icon_rect.value_or(icon));
    item.text_rect = map(box, scale, look.text_rect.value_or(text));
  }

  const IconSet& icons_;
  std::vector<DrawItem>& out_;
};

}  // namespace

std::vector<DrawItem> make_draw_list(const Component& root, const IconSet& icons) {
  std::vector<DrawItem> out;
  append_draw_list(root, icons, out);
  return out;
}

void append_draw_list(const Component& root, const IconSet& icons, std::vector<DrawItem>& out) {
  // Starts from an identity placement at full alpha and unmuted, so ancestors of root have no
  // effect on the items.
  Walk(icons, out).visit(root, Placement{}, 1.0f, false);
}

}  // namespace platform::ui
