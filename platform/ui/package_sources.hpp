#pragma once
// Inside the package: the parsed JSON of every view's files, kept so that each new copy of a
// view is built by the same code that checked it when the package loaded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/icon.hpp"
#include "platform/ui/json_fields.hpp"
#include "platform/ui/look.hpp"
#include "platform/ui/problem.hpp"
#include "platform/ui/strings.hpp"
#include "platform/ui/view.hpp"

namespace platform::ui {

struct SourceFile {
  std::string file;  // resource path, as problems name it
  Json json;
};

struct ViewSource {
  std::string name;
  SourceFile root;
  std::vector<SourceFile> panels;
};

struct PackageSources {
  Vec2 design_size{750, 1624};
  std::string main_view;
  std::string click_sound;
  IconSet icons;
  std::map<std::string, Look, std::less<>> styles;  // looks shared by name
  std::vector<ViewSource> views;
};

// Sets the look's fields that the JSON object has; the others keep their values.
void read_look(Look& look, Fields& f);

// Builds a copy of the view; every problem of its files goes to problems when given.
std::unique_ptr<View> build_view(const ViewSource& source, const PackageSources& package,
                                 const Strings* strings, Problems* problems);

}  // namespace platform::ui
