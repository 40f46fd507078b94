/*
 * Moves a view's transitions and clips on, and walks its tree to put the words of a strings file
 * in place.
 */
#include "platform/ui/view.hpp"

#include "platform/ui/text_field.hpp"

namespace platform::ui {

void View::advance(float dt) {
  for (Transition* t : transitions) t->advance(dt);
  for (MovieClip* clip : clips)
    if (clip->playing() && clip->shown()) clip->advance(dt);
}

// An id the strings lack leaves the present words, so after a change of language such a text keeps
// its old ones or its literal text.
static void apply_to(Component& c, const Strings& strings) {
  auto translate = [&](const std::string& id, auto&& set) {
    if (id.empty()) return;
    if (const std::string* words = strings.find(id)) set(*words);
  };
  if (auto* text = c.as<TextField>()) {
    translate(text->text_id(), [&](const std::string& w) { text->set_text(w); });
  } else if (auto* button = c.as<Button>()) {
    translate(button->title_id(), [&](const std::string& w) { button->set_title(w); });
    translate(button->selected_title_id(),
              [&](const std::string& w) { button->set_selected_title(w); });
  }
  for (int i = 0; i < c.child_count(); ++i) apply_to(*c.child_at(i), strings);
}

void View::apply(const Strings& strings) {
  if (root) apply_to(*root, strings);
}

}  // namespace platform::ui
