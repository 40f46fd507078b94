#pragma once
// The strings file: the interface's texts by text id, in one language. Its XML form:
//   <strings language="en">
//     <string id="start.enter">Tap to Play</string>
//   </strings>

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/problem.hpp"

namespace platform::ui {

class Strings {
 public:
  // Reads the XML text; every problem is reported with the file and the place, and the
  // entries that could be read are kept.
  static Strings parse(std::string_view xml, std::string_view file, Problems& problems);

  const std::string* find(std::string_view id) const;
  std::size_t size() const { return texts_.size(); }
  const std::string& language() const { return language_; }

 private:
  std::string language_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace platform::ui
