#pragma once
// The check of a UI package against what the screens look up in it: the rows of
// ui/screen_names.hpp, the technology lists, the staff cards and the tree's bar.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/package.hpp"
#include "ui/screen_names.hpp"

// The view of the progress bar above a tree being harvested; its root is the bar.
inline constexpr std::string_view tree_progress_view = "采树进度条";

// One line per missing or wrong component of the package, naming it and what is needed;
// empty when the package has everything. Besides the table of names, each area's list
// ("种植区列表") holds its technologies in the vocabulary's order, each a button named by the
// technology with a text "等级文字" (the task table and the tutorial index into that order).
std::vector<std::string> check_layout(const platform::ui::Package& package);
