#pragma once
// How the world owner hands the interface its strings file at start-up. The UI layer installs
// an implementation as an engine service (engine.provide<world::UiStrings>(...)); without one
// the strings are not used.

#include <string_view>

#include "world/languages.hpp"

namespace world {

class UiStrings {
 public:
  virtual ~UiStrings() = default;
  // The strings file of the language the interface speaks.
  virtual std::string_view strings_file() const { return english().strings_file; }
  // The whole XML text of the strings file, in the UI toolkit's own format, and the file's
  // resource path for its error messages.
  virtual void set_strings_source(std::string_view file, std::string_view xml) = 0;
};

}  // namespace world
