#pragma once
// A problem found in a UI asset: the file, the place inside it (a JSON pointer such as
// "/components/3/kind", or an XML path and line) and what is wrong.

#include <string>
#include <vector>

namespace platform::ui {

struct Problem {
  std::string file;
  std::string place;
  std::string message;

  // "file: place: message" (the place left out when empty).
  std::string text() const;
};

using Problems = std::vector<Problem>;

}  // namespace platform::ui
