#pragma once
// The UI package: views (component trees) described by JSON files in assets/UI/, the icons
// they draw, and the design size they are laid out for. The format is in docs/ui-package.md.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.hpp"
#include "platform/ui/icon.hpp"
#include "platform/ui/problem.hpp"
#include "platform/ui/strings.hpp"
#include "platform/ui/view.hpp"

namespace platform::engine {
class ResourceStore;
}

namespace platform::ui {

struct PackageSources;

class Package {
 public:
  Package();

  Vec2 design_size() const;
  // The view that is the screen.
  const std::string& main_view() const;
  // The sound a button plays when it has none of its own.
  const std::string& click_sound() const;
  const IconSet& icons() const;
  const Icon* icon(std::string_view name) const;
  bool has_view(std::string_view name) const;
  std::vector<std::string> view_names() const;

  // A new copy of the view, its texts taken from the strings when given; nullptr for a view
  // the package lacks. Problems of the view's files go to problems when given.
  std::unique_ptr<View> instantiate(std::string_view name, const Strings* strings,
                                    Problems* problems = nullptr) const;

 private:
  friend struct PackageLoad load_package(const engine::ResourceStore&, std::string_view,
                                         const Strings*);
  std::shared_ptr<const PackageSources> sources_;
};

struct PackageLoad {
  Package package;
  Problems problems;

  bool ok() const { return problems.empty(); }
};

// Reads the manifest and every file it names, and builds each view once to check it. Every
// problem is reported with its file and place; what could be read is kept. With strings,
// a text id that the strings lack is a problem too.
PackageLoad load_package(const engine::ResourceStore& store,
                         std::string_view manifest = "UI/package",
                         const Strings* strings = nullptr);

}  // namespace platform::ui
