#pragma once
// A live copy of one view of the package: its component tree and the parts of it that move
// with time (transitions, movie clips, buttons showing a press).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/movie_clip.hpp"
#include "platform/ui/strings.hpp"
#include "platform/ui/transition.hpp"

namespace platform::ui {

struct View {
  std::string name;
  std::unique_ptr<Component> root;
  std::vector<Transition*> transitions;
  std::vector<MovieClip*> clips;
  std::vector<Button*> buttons;

  // Runs transitions and the movie clips that are shown.
  void advance(float dt);
  // Gives every text and title that has a text id its words from the strings.
  void apply(const Strings& strings);
};

}  // namespace platform::ui
