/*
 * Checks that make_draw_list flattens a component tree into DrawItems whose rectangles, opacity
 * and font size already include what the ancestors do to them. Each test hangs a few components
 * under a plain root, sets their state and finds the items by source or by position. A list shows
 * the tree as it was when built, so after a change the tests build another.
 */
#include "platform/ui/draw_list.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/text_field.hpp"

using namespace platform::ui;

namespace {

// The fill is there because a component without any look yields no item. The parent owns the new
// component, so the reference is good only while the parent keeps it.
template <class T>
T& add(Component& parent, Rect rect) {
  auto c = std::make_unique<T>();
  c->set_rect(rect);
  c->look().fill = {10, 20, 30, 255};
  return static_cast<T&>(parent.add_child(std::move(c)));
}

// Matches by address and returns the first hit. The pointer goes into the vector, so it must not
// be used after that vector is assigned again.
const DrawItem* item_of(const std::vector<DrawItem>& items, const Component& c) {
  for (const auto& i : items)
    if (i.source == &c) return &i;
  return nullptr;
}

TEST(DrawList, PlacesEveryComponentThroughItsAncestors) {
  Component root;
  auto& panel = add<Component>(root, {100, 200, 400, 400});
  panel.set_scale({0.5f, 0.5f});  // about its centre: the box is (200, 300, 200, 200)
  panel.set_alpha(0.5f);
  auto& text = add<TextField>(panel, {40, 20, 100, 50});
  text.set_text("Hello");
  text.set_alpha(0.5f);
  text.look().font_size = 40;
  auto items = make_draw_list(root, {});
  const DrawItem* p = item_of(items, panel);
  const DrawItem* t = item_of(items, text);
  ASSERT_TRUE(p && t);
  EXPECT_EQ(p->rect, (Rect{200, 300, 200, 200}));
  // Half scale from the panel's scaled corner: x = 200 + 40 * 0.5 = 220, y = 300 + 20 * 0.5 = 310,
  // and 100 by 50 becomes 50 by 25. Alpha multiplies the same way, 0.5 * 0.5 = 0.25.
  EXPECT_EQ(t->rect, (Rect{220, 310, 50, 25}));
  EXPECT_EQ(t->rect, text.absolute_rect());
  EXPECT_FLOAT_EQ(t->alpha, 0.25f);
  EXPECT_FLOAT_EQ(t->font_size, 20);
  EXPECT_EQ(t->text, "Hello");
}

TEST(DrawList, LeavesOutHiddenSubtreesAndEmptyBoxes) {
  Component root;
  Controller& c2 = root.add_controller({"a", "b"}, "c2");
  auto& panel = add<Component>(root, {0, 0, 10, 10});
  auto& inside = add<Component>(panel, {0, 0, 5, 5});
  // Only the panel has the gear, which shows it on page 1; the component inside has none and must
  // vanish with its parent.
  panel.add_gear({&c2, {1}});
  auto& bare = root.add_child(std::make_unique<Component>());  // draws nothing
  auto items = make_draw_list(root, {});
  EXPECT_FALSE(item_of(items, panel));
  EXPECT_FALSE(item_of(items, inside));
  EXPECT_FALSE(item_of(items, bare));
  c2.set_selected(1);
  items = make_draw_list(root, {});
  EXPECT_TRUE(item_of(items, panel));
  EXPECT_TRUE(item_of(items, inside));
}

TEST(DrawList, AProgressBarIsItsTrackThenItsFilledPart) {
  Component root;
  auto& bar = add<ProgressBar>(root, {0, 0, 200, 20});
  bar.look().bar_fill = {0, 255, 0, 255};
  bar.set_max(5);
  bar.set_value(7);
  auto items = make_draw_list(root, {});
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].fill, (Colour{10, 20, 30, 255}));
  EXPECT_EQ(items[1].fill, (Colour{0, 255, 0, 255}));
  EXPECT_EQ(items[1].rect.w, 200);  // past the maximum: full, not wider
  bar.set_value(0);
  // At zero the filled part has no width, so only the track is left.
  EXPECT_EQ(make_draw_list(root, {}).size(), 1u);
}

TEST(DrawList, AButtonShowsItsStateIconAndTitle) {
  IconSet icons{{"coin", Icon{{IconShape{}}}}};
  Component root;
  auto& b = add<Button>(root, {0, 0, 200, 100});
  b.look().selected_fill = {255, 255, 255, 255};
  b.set_icon("coin");
  b.set_title("Buy");
  b.set_selected(true);
  auto items = make_draw_list(root, icons);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].fill, (Colour{255, 255, 255, 255}));
  EXPECT_EQ(items[0].icon, &icons.at("coin"));
  // The icon keeps 12 from the top, bottom and left: 100 - 2 * 12 = 76 a side. It ends at 12 + 76
  // = 88, where the title may begin.
  EXPECT_EQ(items[0].icon_rect, (Rect{12, 12, 76, 76}));  // square at the left
  EXPECT_EQ(items[0].text, "Buy");
  EXPECT_GE(items[0].text_rect.x, 88);
  // Shows the press without calling click listeners. The selected white is darkened to 255 * 0.8 =
  // 204, so the button is still selected.
  b.fire_click(true, false);
  EXPECT_EQ(make_draw_list(root, icons)[0].fill, (Colour{204, 204, 204, 255}));  // pressed
}

}  // namespace
