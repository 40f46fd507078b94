/*
 * Joins a problem's file, place and message into one printable line.
 */
#include "platform/ui/problem.hpp"

namespace platform::ui {

std::string Problem::text() const {
  std::string out = file;
  if (!place.empty()) out += ": " + place;
  out += ": " + message;
  return out;
}

}  // namespace platform::ui
