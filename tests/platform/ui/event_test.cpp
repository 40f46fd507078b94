/*
 * Checks how an Event keeps and calls its listeners, also when one of them changes the set during
 * a call. A listener given as a method and an object has a key made of both, by which it is
 * recognised later; a lambda has none. The tests raise a Button's click, which names the button as
 * sender, or call a bare Event with nullptr.
 */
#include "platform/ui/event.hpp"

#include <gtest/gtest.h>

#include "platform/ui/button.hpp"

using namespace platform::ui;

namespace {

struct Screen {
  int selects = 0;
  int others = 0;
  Component* last = nullptr;
  void select(EventContext& e) {
    ++selects;
    last = e.sender;
  }
  // Takes no EventContext: methods with and without that parameter can both be listeners.
  void other() { ++others; }
};

TEST(Event, AddingTheSameListenerTwiceKeepsOneCopy) {
  Button b;
  Screen screen;
  b.on_click().add<&Screen::select>(&screen);
  b.on_click().add<&Screen::select>(&screen);
  b.on_click().add<&Screen::other>(&screen);
  Screen second;
  b.on_click().add<&Screen::select>(&second);  // another object: another listener
  EXPECT_EQ(b.on_click().size(), 3u);
  b.dispatch_click();
  EXPECT_EQ(screen.selects, 1);
  EXPECT_EQ(screen.others, 1);
  EXPECT_EQ(second.selects, 1);
  EXPECT_EQ(screen.last, &b);
}

TEST(Event, ListenersWithoutAKeyAreAddedEveryTime) {
  Event e;
  int calls = 0;
  e.add([&](EventContext&) { ++calls; });
  e.add([&](EventContext&) { ++calls; });
  e.call(nullptr);
  EXPECT_EQ(calls, 2);
}

TEST(Event, SetReplacesEveryListener) {
  Button b;
  Screen screen;
  int lambda_calls = 0;
  b.on_click().add<&Screen::select>(&screen);
  b.on_click().add([&](EventContext&) { ++lambda_calls; });
  // Drops the keyed and the keyless listener alike, though neither is named here.
  b.on_click().set<&Screen::other>(&screen);
  b.dispatch_click();
  EXPECT_EQ(screen.selects, 0);
  EXPECT_EQ(lambda_calls, 0);
  EXPECT_EQ(screen.others, 1);
  b.on_click().set([&](EventContext&) { ++lambda_calls; });
  b.dispatch_click();
  EXPECT_EQ(screen.others, 1);
  EXPECT_EQ(lambda_calls, 1);
}

TEST(Event, RemoveTakesOutOnlyThatListener) {
  Event e;
  Screen screen;
  e.add<&Screen::select>(&screen);
  e.add<&Screen::other>(&screen);
  // The key is built again from the same method and object, so nothing has to be kept from the
  // add.
  e.remove(Event::key_of<&Screen::select>(&screen));
  EXPECT_FALSE(e.has(Event::key_of<&Screen::select>(&screen)));
  e.call(nullptr);
  EXPECT_EQ(screen.selects, 0);
  EXPECT_EQ(screen.others, 1);
}

TEST(Event, AListenerMayChangeTheListenersWhileItRuns) {
  Event e;
  int first = 0, added = 0;
  e.add([&](EventContext&) {
    ++first;
    // Replaces the set that holds the running lambda and the one still to come. The call under way
    // must finish with the old two, and the new one waits for the next call.
    e.set([&](EventContext&) { ++added; });
  });
  e.add([&](EventContext&) { ++first; });
  e.call(nullptr);  // both of the listeners at the call run
  EXPECT_EQ(first, 2);
  EXPECT_EQ(added, 0);
  e.call(nullptr);
  EXPECT_EQ(added, 1);
}

}  // namespace
