// Buttons, controllers, progress bars, movie clips and transitions on components made by hand.

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/controller.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/movie_clip.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/transition.hpp"

using namespace platform::ui;

namespace {

// Each round builds a fresh button, so no state leaks between the four flag pairs. The first flag
// only shows the pressed look; the second runs the whole click: listeners, toggle and page switch.
// The page starts at 0, so finding it at 1 proves that the click acted.
TEST(ButtonFireClick, DownEffectAndCallAreIndependent) {
  struct Case {
    bool down_effect;
    bool invoke;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    Component root;
    Controller& page = root.add_controller({"a", "b"}, "c2");
    auto& b = static_cast<Button&>(root.add_child(std::make_unique<Button>()));
    b.set_mode(ButtonMode::toggle);
    b.add_page_switch({&page, 1});
    int clicks = 0, changes = 0;
    b.on_click().add([&](EventContext&) { ++clicks; });
    b.on_changed().add([&](EventContext&) { ++changes; });
    b.fire_click(c.down_effect, c.invoke);
    SCOPED_TRACE(testing::Message() << "down " << c.down_effect << " invoke " << c.invoke);
    EXPECT_EQ(b.down(), c.down_effect);
    EXPECT_EQ(clicks, c.invoke ? 1 : 0);
    EXPECT_EQ(changes, c.invoke ? 1 : 0);
    EXPECT_EQ(b.selected(), c.invoke);
    EXPECT_EQ(page.selected(), c.invoke ? 1 : 0);
    // The pressed look is timed and ends once down_effect_seconds have been advanced. Rounds
    // without the effect were never down, so the check holds for them too.
    b.advance(Button::down_effect_seconds);
    EXPECT_FALSE(b.down());
  }
}

TEST(ButtonFireClick, CallingTheListenersAloneNeitherTogglesNorSwitches) {
  Component root;
  Controller& page = root.add_controller({"a", "b"}, "c2");
  auto& b = static_cast<Button&>(root.add_child(std::make_unique<Button>()));
  b.set_mode(ButtonMode::toggle);
  b.add_page_switch({&page, 1});
  int clicks = 0;
  b.on_click().add([&](EventContext&) { ++clicks; });
  // Toggling and page switching belong to fire_click, not to listeners on the event, so a bare
  // call counts a click and changes nothing else.
  b.on_click().call(&b);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.selected());
  EXPECT_EQ(page.selected(), 0);
}

TEST(Controller, ChangedFiresOnlyForANewPageItHas) {
  Component owner;
  Controller& c = owner.add_controller({"a", "b", "c"}, "c4");
  int changes = 0;
  c.on_changed().add([&](EventContext& e) {
    ++changes;
    // The sender is the component that owns the controller, not the controller itself.
    EXPECT_EQ(e.sender, &owner);
  });
  EXPECT_TRUE(c.set_selected(2));
  // The result tells whether the page exists, not whether it changed: choosing 2 again returns
  // true but raises no second event.
  EXPECT_TRUE(c.set_selected(2));
  // Three pages allow 0 to 2; a refused index leaves the selection where it was.
  EXPECT_FALSE(c.set_selected(3));
  EXPECT_FALSE(c.set_selected(-1));
  EXPECT_EQ(c.selected(), 2);
  EXPECT_EQ(changes, 1);
}

TEST(Controller, IsFoundOnTheComponentOrAbove) {
  Component root;
  root.add_controller({"a"}, "c2");
  Component& panel = root.add_child(std::make_unique<Component>());
  panel.add_controller({"a"}, "c1");
  Component& leaf = panel.add_child(std::make_unique<Component>());
  EXPECT_EQ(leaf.find_controller("c2"), root.controller("c2"));
  EXPECT_EQ(leaf.find_controller("c1"), panel.controller("c1"));
  // The search climbs from child to parent only, so the root does not see its panel's controller.
  EXPECT_EQ(root.find_controller("c1"), nullptr);
}

TEST(ProgressBar, KeepsValuesAboveTheMaximumAndDrawsFull) {
  struct Case {
    double value, max, fraction;
  };
  // The fraction is held within 0 to 1, so 7 of 5 gives 1 and -1 of 5 gives 0. A maximum of 0
  // can't be divided by: a positive value then counts as full, and 0 as empty.
  for (Case c : {Case{7, 5, 1}, Case{2.5, 5, 0.5}, Case{-1, 5, 0}, Case{3, 0, 1}, Case{0, 0, 0}}) {
    ProgressBar bar;
    bar.set_max(c.max);
    bar.set_value(c.value);
    EXPECT_EQ(bar.value(), c.value);
    EXPECT_DOUBLE_EQ(bar.fraction(), c.fraction) << c.value << "/" << c.max;
  }
}

TEST(MovieClip, PlaysItsTimesThenRestsAndSaysSoOnce) {
  MovieClip clip;
  clip.set_frames({"", "a", "b", "c"});
  clip.set_interval(0.1f);
  int ends = 0;
  clip.on_play_end().add([&](EventContext&) { ++ends; });
  // Start at frame 1, run to the last frame (-1), play twice, then rest on frame 0.
  clip.set_play_settings(1, -1, 2, 0);
  clip.set_playing(true);
  // Frames 1, 2, 3, then again 1, 2, 3: six intervals, then the rest frame.
  clip.advance(0.55f);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(clip.frame(), 3);  // second round, last frame
  clip.advance(0.05f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clip.frame(), 0);
  EXPECT_FALSE(clip.playing());
  // A finished clip ignores further time, so its end is not reported again.
  clip.advance(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST(MovieClip, NewPlaySettingsStartOverWhilePlaying) {
  MovieClip clip;
  clip.set_frames({"", "a", "b", "c"});
  clip.set_interval(0.1f);
  int ends = 0;
  clip.on_play_end().add([&](EventContext&) { ++ends; });
  // With -1 as the rest frame the clip stays on its last frame, 3.
  clip.set_play_settings(1, -1, 1, -1);
  clip.advance(0.25f);
  EXPECT_EQ(clip.frame(), 3);
  // The partial interval is dropped as well: 0.05 s carried over would bring the next 0.25 s to
  // the full 0.3 s round.
  clip.set_play_settings(1, -1, 1, -1);
  EXPECT_EQ(clip.frame(), 1);
  clip.advance(0.25f);
  EXPECT_EQ(ends, 0);
  clip.advance(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clip.frame(), 3);
}

TEST(MovieClip, LoopsForEverWithZeroTimes) {
  MovieClip clip;
  clip.set_frames({"a", "b"});
  clip.set_interval(0.5f);
  int ends = 0;
  clip.on_play_end().add([&](EventContext&) { ++ends; });
  clip.set_play_settings(0, -1, 0, -1);
  // Nine steps over two frames end on frame 1, as 9 is odd.
  for (int i = 0; i < 9; ++i) clip.advance(0.5f);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(clip.frame(), 1);
}

TEST(Transition, InterpolatesAndRestartsFromTheFirstKey) {
  Component target;
  Transition t("move");
  t.add_track({&target, Property::position, Ease::linear, {{0, {0, 100}}, {1, {0, 0}}}});
  // Alpha uses only the first number of each key. At 0.75 s it is halfway between its keys at 0.5
  // and 1, hence 0.5, while position has covered three quarters of the way from 100, hence 25.
  t.add_track({&target, Property::alpha, Ease::linear, {{0.5f, {1, 0}}, {1, {0, 0}}}});
  target.set_alpha(0.25f);
  int completes = 0;
  t.on_complete().add([&](EventContext&) { ++completes; });
  t.play();
  EXPECT_EQ(target.position(), (Vec2{0, 100}));
  EXPECT_EQ(target.alpha(), 0.25f);  // before its first key a track leaves the value alone
  t.advance(0.75f);
  EXPECT_FLOAT_EQ(target.position().y, 25);
  EXPECT_FLOAT_EQ(target.alpha(), 0.5f);
  t.play();
  EXPECT_EQ(target.position(), (Vec2{0, 100}));
  EXPECT_TRUE(t.playing());
  // Running past the last key at 1 s settles on its value. The run cut short by the second play
  // never completed, so the count is 1.
  t.advance(2);
  EXPECT_EQ(target.position(), (Vec2{0, 0}));
  EXPECT_FALSE(t.playing());
  EXPECT_EQ(completes, 1);
}

TEST(List, ArrangesItemsInRowsOfItsColumns) {
  List list;
  // Two columns with gaps of 10 across and 5 down: the second item sits at x = 100 + 10, and the
  // third wraps to y = 40 + 5.
  list.set_layout(2, {10, 5});
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_unique<Button>();
    item->set_size(100, 40);
    list.add_child(std::move(item));
  }
  list.arrange();
  EXPECT_EQ(list.item_at(1)->position(), (Vec2{110, 0}));
  EXPECT_EQ(list.item_at(2)->position(), (Vec2{0, 45}));
  EXPECT_EQ(list.item_at(3), nullptr);

  // A hidden item takes no place; shown again, it takes its own back.
  list.item_at(0)->set_visible(false);
  // Hiding changes places, not indices: item_at(1) is still the second item, now in the first
  // place.
  list.arrange();
  EXPECT_EQ(list.item_at(1)->position(), (Vec2{0, 0}));
  EXPECT_EQ(list.item_at(2)->position(), (Vec2{110, 0}));
  list.item_at(0)->set_visible(true);
  list.arrange();
  EXPECT_EQ(list.item_at(2)->position(), (Vec2{0, 45}));
}

}  // namespace
