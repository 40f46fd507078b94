/*
 * Compares a UI package with what the screens look up by name and returns one message for each
 * mismatch, so that a layout's faults can be read together. The main view is instantiated and
 * tested against the table of names, then against the technology lists and staff cards, whose
 * names come from the data tables. The tree progress view is instantiated separately. A part whose
 * parent is absent is passed over, because the parent's own check reports it.
 */
#include "ui/layout_requirements.hpp"

#include <fmt/format.h>

#include "data/staff_table.hpp"
#include "data/vocabulary.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/transition.hpp"

using platform::ui::Button;
using platform::ui::ButtonMode;
using platform::ui::Component;
using platform::ui::Kind;

namespace {

using N = LayoutNeed;

// The phrases carry their article because they are set before "is needed" in the messages.
std::string_view describe(LayoutNeed need) {
  switch (need) {
    case N::any:
      return "a component";
    case N::text:
      return "a text field";
    case N::image:
      return "an image";
    case N::loader:
      return "a loader";
    case N::progress_bar:
      return "a progress bar";
    case N::list:
      return "a list";
    case N::button:
      return "a button";
    case N::toggle:
      return "a toggle button";
    case N::movie_clip:
      return "a movie clip";
    case N::controller:
      return "a controller";
    case N::transition:
      return "a transition";
  }
  // Reached only by a value outside the enumerators; the switch has no default case.
  return "?";
}

bool fits(const Component& c, LayoutNeed need) {
  switch (need) {
    case N::any:
      return true;
    case N::text:
      return c.kind() == Kind::text;
    case N::image:
      return c.kind() == Kind::image;
    case N::loader:
      return c.kind() == Kind::loader;
    case N::progress_bar:
      return c.kind() == Kind::progress_bar;
    case N::list:
      return c.kind() == Kind::list;
    case N::button:
      return c.kind() == Kind::button;
    case N::toggle: {
      // The kind alone cannot tell a toggle from a plain button, so the button's mode decides.
      const Button* b = c.as<Button>();
      return b && b->mode() == ButtonMode::toggle;
    }
    case N::movie_clip:
      return c.kind() == Kind::movie_clip;
    // Controllers and transitions are not children of a component; check looks them up on the
    // parent and returns before it would come here.
    case N::controller:
    case N::transition:
      return false;
  }
  return false;
}

// Builds the path shown in messages, leaving out empty steps: parents "a" and "b" with the name
// "c" give "a/b/c", and no parents give just "c".
std::string place(const ScreenPath& parent, std::string_view name) {
  std::string out;
  for (std::string_view step : {parent.first, parent.second})
    if (!step.empty()) out += fmt::format("{}/", step);
  return out + std::string(name);
}

// Adds at most one message per row: the part is either missing or, if found, of the wrong kind or
// short of pages.
void check(const Component& root, const ScreenName& r, std::vector<std::string>& errors) {
  const Component* parent = screen_names::at_path(root, r.parent);
  if (!parent) return;  // the parent's own row reports it
  std::string where = place(r.parent, r.name);
  // Controllers and transitions have lookups of their own and must be handled before the search
  // among children, which would report them as missing.
  if (r.need == N::controller) {
    const auto* c = parent->controller(r.name);
    if (!c)
      errors.push_back(fmt::format("UI package: controller \"{}\" is missing", where));
    else if (c->page_count() < r.min_pages)
      errors.push_back(fmt::format("UI package: controller \"{}\" has {} pages, needs {}", where,
                                   c->page_count(), r.min_pages));
    return;
  }
  if (r.need == N::transition) {
    if (!parent->transition(r.name))
      errors.push_back(fmt::format("UI package: transition \"{}\" is missing", where));
    return;
  }
  const Component* c = parent->child(r.name);
  if (!c)
    errors.push_back(
        fmt::format("UI package: \"{}\" is missing ({} is needed)", where, describe(r.need)));
  else if (!fits(*c, r.need))
    errors.push_back(fmt::format("UI package: \"{}\" is of kind \"{}\"; {} is needed", where,
                                 to_string(c->kind()), describe(r.need)));
}

}  // namespace

std::vector<std::string> check_layout(const platform::ui::Package& package) {
  std::vector<std::string> errors;
  // Without a main view there is nothing to look names up in, so this is the one failure that ends
  // the whole check early.
  auto main = package.instantiate(package.main_view(), nullptr);
  if (!main) {
    errors.push_back(fmt::format("UI package: no main view \"{}\"", package.main_view()));
    return errors;
  }
  for (const ScreenName& r : screen_names::kAll) check(*main->root, r, errors);

  for (data::Tech area : data::kAreas) {
    std::string list_name = fmt::format("{}列表", data::name(area));
    const auto* list = main->root->child_as<platform::ui::List>(list_name);
    if (!list) continue;  // its row reports it
    auto techs = data::techs_of(area);
    // A wrong count does not stop the check of the single items, so both kinds of message can
    // appear for one list.
    if (list->item_count() != static_cast<int>(techs.size()))
      errors.push_back(fmt::format("UI package: \"{}\" has {} items, needs {}", list_name,
                                   list->item_count(), techs.size()));
    // Goes through the needed technologies and not the list's items, so surplus items at the end
    // are reported by the count alone.
    for (int i = 0; i < static_cast<int>(techs.size()); ++i) {
      std::string_view tech = data::name(techs[i]);
      // Position matters as well as name: item i must be the button of the area's technology i, so
      // two swapped rows give two messages.
      const Button* item = list->item_at(i);
      if (!item) {
        errors.push_back(fmt::format("UI package: \"{}\" needs the button \"{}\" at item {}",
                                     list_name, tech, i));
      } else if (item->name() != tech) {
        errors.push_back(fmt::format("UI package: item {} of \"{}\" is \"{}\", needs \"{}\"", i,
                                     list_name, item->name(), tech));
      } else if (const Component* level = item->child("等级文字");
                 !level || level->kind() != Kind::text) {
        // Tested only once the item has the right name. A level text of another kind gets this
        // same message as an absent one.
        errors.push_back(fmt::format("UI package: \"{}/{}/等级文字\" is missing ({} is needed)",
                                     list_name, tech, describe(N::text)));
      }
    }
  }

  for (data::Staff staff : data::kStaff) {
    const std::string card(data::name(staff));
    const std::string hire = card + std::string(screen_names::staff_card::hire_suffix);
    if (!main->root->child(card)) {
      errors.push_back(fmt::format("UI package: \"{}\" is missing (the staff page's card of it)",
                                   card));
      // The parts would be passed over silently without their card, so one message stands for the
      // whole card.
      continue;
    }
    // The table describes the parts once, without a manager; each row is checked here with this
    // manager's card as its parent.
    for (const ScreenName* part : screen_names::staff_card::parts)
      check(*main->root, {part->name, part->need, {card}}, errors);
    check(*main->root, {hire, N::button, {card}}, errors);
    const ScreenName& price = screen_names::staff_card::hire_price;
    // The price sits inside the hire button, two steps down. If that button is missing, the check
    // just above has reported it and this one adds nothing.
    check(*main->root, {price.name, price.need, {card, hire}}, errors);
  }

  // This view is made on its own and not found inside the main view, so its root is what must be
  // the progress bar.
  auto tree = package.instantiate(tree_progress_view, nullptr);
  if (!tree)
    errors.push_back(fmt::format("UI package: no view \"{}\"", tree_progress_view));
  else if (tree->root->kind() != Kind::progress_bar)
    errors.push_back(
        fmt::format("UI package: the root of view \"{}\" is a \"{}\", a progress bar "
                    "is needed",
                    tree_progress_view, to_string(tree->root->kind())));
  return errors;
}
