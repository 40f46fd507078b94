// SDL's events as the player's input: what becomes a press, a drag, a zoom or a key, and what
// is no input at all.

#include "frontend/desktop/sdl_input.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using frontend::input_of;
using frontend::InputEvent;
using Kind = InputEvent::Kind;

// The event is zeroed first, so fields a test does not set, such as the click count, read as 0.
// SDL_Event is a union: the type decides which member holds the data.
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL sets repeat on the key-downs it generates while a key stays held; the first press carries 0.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInput, TheLeftButtonIsTheFingerAndOtherButtonsAreNothing) {
  // input_of returns something that may be empty, so each result is asserted before it is
  // dereferenced.
  const auto down = input_of(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, Kind::press);
  EXPECT_EQ(down->at, glm::vec2(10, 20));
  const auto up = input_of(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, Kind::release);
  EXPECT_FALSE(input_of(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20)));
  EXPECT_FALSE(input_of(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 20)));

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5;
  motion.motion.y = 6;
  const auto moved = input_of(motion);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->kind, Kind::move);
  EXPECT_EQ(moved->at, glm::vec2(5, 6));
}

TEST(SdlInput, KeysByTheirLowerCaseNamesOnceWhileHeld) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  for (const Case& c : {Case{SDLK_a, "a"}, {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}}) {
    const auto input = input_of(key(c.key));
    ASSERT_TRUE(input) << c.name;
    EXPECT_EQ(input->kind, Kind::key);
    EXPECT_EQ(input->key, c.name);
  }
  EXPECT_FALSE(input_of(key(SDLK_a, true))) << "a held key's repeats";
}

TEST(SdlInput, TheWheelAPinchAndALostFocus) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the fractional field is set and the whole-step y stays 0, so the amount of 2 has to come
  // from preciseY.
  wheel.wheel.preciseY = 2;
  ASSERT_TRUE(input_of(wheel));
  EXPECT_EQ(input_of(wheel)->kind, Kind::wheel);
  EXPECT_EQ(input_of(wheel)->amount, 2.0f);

  SDL_Event pinch{};
  pinch.type = SDL_MULTIGESTURE;
  pinch.mgesture.dDist = 0.1f;
  ASSERT_TRUE(input_of(pinch));
  EXPECT_EQ(input_of(pinch)->kind, Kind::pinch);
  // The amount is a factor, exp(4 * dDist): 0.1 gives exp(0.4), about 1.49. An equal pinch inwards
  // would give the inverse, so the two cancel out.
  EXPECT_NEAR(input_of(pinch)->amount, std::exp(0.4f), 1e-6f) << "spread grew: zooms in";

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_TRUE(input_of(focus));
  EXPECT_EQ(input_of(focus)->kind, Kind::cancel);
  // The event type is the same as before and only the window sub-event differs, so the type alone
  // must not be taken for a cancel.
  focus.window.event = SDL_WINDOWEVENT_RESIZED;
  EXPECT_FALSE(input_of(focus));
}

}  // namespace
