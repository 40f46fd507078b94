/*
 * Translates the UI layer's values into the renderer's in two stages. PackageIcons runs once,
 * painting icon shapes into an atlas and keeping their texts aside; append_items runs on each list
 * of draw items and looks icons up by address. For one item the commands are added as panel, icon,
 * icon texts, then its own text, so that later ones can lie over earlier ones.
 */
#include "frontend/bridge/interface_commands.hpp"

#include "frontend/picture_atlas.hpp"

namespace frontend::bridge {

namespace ui = platform::ui;

namespace {

// The item's alpha multiplies the colour's own: a stored alpha of 51 is 0.2, and with an item
// alpha of 0.5 it becomes 0.1.
glm::vec4 colour(ui::Colour c, float alpha = 1.0f) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f * alpha};
}

Rect rect(const ui::Rect& r, glm::vec2 offset) {
  return {glm::vec2(r.x, r.y) + offset, {r.w, r.h}};
}

Align align(ui::Align a) {
  switch (a) {
    case ui::Align::left:
      return Align::start;
    case ui::Align::center:
      return Align::centre;
    case ui::Align::right:
      return Align::end;
  }
  return Align::centre;
}

Align align(ui::VAlign a) {
  switch (a) {
    case ui::VAlign::top:
      return Align::start;
    case ui::VAlign::middle:
      return Align::centre;
    case ui::VAlign::bottom:
      return Align::end;
  }
  return Align::centre;
}

// Counts clockwise from up, so right is one turn and left is three.
int quarter_turns(ui::Direction d) {
  switch (d) {
    case ui::Direction::up:
      return 0;
    case ui::Direction::right:
      return 1;
    case ui::Direction::down:
      return 2;
    case ui::Direction::left:
      return 3;
  }
  return 0;
}

// Text shapes are taken out before this is called, so they do not fall into the default.
PictureShape::Kind picture_kind(ui::IconShapeKind k) {
  switch (k) {
    case ui::IconShapeKind::ellipse:
      return PictureShape::Kind::ellipse;
    case ui::IconShapeKind::star:
      return PictureShape::Kind::star;
    case ui::IconShapeKind::triangle:
      return PictureShape::Kind::triangle;
    default:
      return PictureShape::Kind::rect;
  }
}

}  // namespace

// pictures and order grow together, one entry per icon, so index i means the same icon in both and
// in the painted uv list.
PackageIcons::PackageIcons(const ui::IconSet& icons) {
  std::vector<Picture> pictures;
  std::vector<const ui::Icon*> order;
  // The loop must bind by reference: the address of each icon in the set becomes its key, and a
  // copy's address would be useless afterwards.
  for (const auto& [name, icon] : icons) {
    // An icon made only of texts still gets an empty picture, which keeps the indexes in step.
    Picture& picture = pictures.emplace_back();
    Entry entry;
    for (const ui::IconShape& s : icon.shapes) {
      if (s.kind == ui::IconShapeKind::text) {
        entry.texts.push_back({{{s.box.x, s.box.y}, {s.box.w, s.box.h}}, colour(s.colour), s.text});
        continue;
      }
      picture.push_back({picture_kind(s.kind),
                         {s.box.x, s.box.y},
                         {s.box.w, s.box.h},
                         colour(s.colour),
                         s.radius,
                         quarter_turns(s.direction)});
    }
    entries_.emplace(&icon, std::move(entry));
    order.push_back(&icon);
  }
  PictureAtlas painted = paint_picture_atlas(pictures);
  atlas_ = std::move(painted.image);
  // The uv can only be filled in now, since the places are known once all the pictures are painted
  // together.
  for (std::size_t i = 0; i < order.size(); ++i) entries_[order[i]].uv = painted.uv[i];
}

void append_items(UiCommandWriter& out, std::span<const ui::DrawItem> items,
                  const PackageIcons& icons, GLuint atlas, glm::vec2 offset) {
  for (const ui::DrawItem& item : items) {
    // A border needs both a visible colour and a width above 0. An item with neither fill nor
    // border adds no panel but may still have an icon or text.
    const bool border = item.border.visible() && item.border_width > 0;
    if (item.fill.visible() || border) {
      Panel& p = out.add<Panel>();
      p.rect = rect(item.rect, offset);
      p.ellipse = item.shape == ui::Shape::ellipse;
      p.fill = colour(item.fill, item.alpha);
      p.radius = item.radius;
      p.border_width = border ? item.border_width : 0.0f;
      p.border_colour = colour(item.border, item.alpha);
    }
    // A null or unknown icon is not among the keys, so find() gives null and the item has no
    // picture.
    if (const PackageIcons::Entry* icon = icons.find(item.icon)) {
      const Rect box = rect(item.icon_rect, offset);
      ImageQuad& q = out.add<ImageQuad>();
      q.rect = box;
      q.texture = atlas;
      q.uv = icon->uv;
      q.tint = glm::vec4(1.0f, 1.0f, 1.0f, item.alpha);
      for (const PackageIcons::IconText& t : icon->texts) {
        TextRun& run = out.add_text(t.text);
        // The text's unit box is scaled into the icon's: in a 64 by 64 icon at (100, 200), a box
        // at (0.25, 0.5) sized (0.5, 0.25) lands at (116, 232) sized 32 by 16, and the text size
        // is 16.
        run.box = {box.position + t.box.position * box.size, t.box.size * box.size};
        run.size = run.box.size.y;
        // The stored colour was made without an item's alpha, so the fade is applied here,
        // matching the picture's tint.
        run.colour = t.colour * glm::vec4(1.0f, 1.0f, 1.0f, item.alpha);
        run.align = Align::centre;
        run.vertical_align = Align::centre;
        run.bold = true;
      }
    }
    if (!item.text.empty()) {
      TextRun& run = out.add_text(item.text);
      run.box = rect(item.text_rect, offset);
      run.size = item.font_size;
      run.colour = colour(item.text_colour, item.alpha);
      run.align = align(item.align);
      run.vertical_align = align(item.valign);
      run.bold = item.bold;
      run.wrap = item.wrap;
    }
  }
}

}  // namespace frontend::bridge
