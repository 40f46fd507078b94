#pragma once
// Every component, controller and transition that the main screen and the tutorial look up in
// the UI package, with the kind they take it as and where they look for it. The screens do
// not test their lookups, so the package is checked against this list instead.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/package.hpp"

enum class LayoutNeed {
  any,  // any kind: the code only binds its click or shows and hides it
  text,
  image,
  loader,
  progress_bar,
  list,
  button,
  toggle,  // a button in toggle mode
  movie_clip,
  controller,  // a controller with at least min_pages pages
  transition,
};

struct LayoutRequirement {
  std::string_view name;
  LayoutNeed need;
  // Where the code looks: "" for a direct child of the main view, else the path of direct
  // children from the main view to the component whose child it is ("任务界面").
  std::string_view parent;
  int min_pages = 0;
};

const std::vector<LayoutRequirement>& layout_requirements();

// The view of the progress bar above a tree being harvested; its root is the bar.
inline constexpr std::string_view tree_progress_view = "采树进度条";

// One line per missing or wrong component of the package, naming it and what is needed;
// empty when the package has everything. Besides the table, each area's list ("种植区列表")
// holds its technologies in the vocabulary's order, each a button named by the technology
// with a text "等级文字" (the task table and the tutorial index into that order).
std::vector<std::string> check_layout(const platform::ui::Package& package);
