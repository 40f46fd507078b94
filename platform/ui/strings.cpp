/*
 * Turns the XML of a strings file into a map from text id to words. A file that does not parse or
 * has another root element gives empty strings and one problem; a bad entry is reported and
 * skipped, and reading goes on.
 */
#include "platform/ui/strings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace platform::ui {

static int line_of(std::string_view text, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  auto end =
      text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

Strings Strings::parse(std::string_view xml, std::string_view file, Problems& problems) {
  Strings strings;
  auto report = [&](std::string place, std::string message) {
    problems.push_back({std::string(file), std::move(place), std::move(message)});
  };
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    report(fmt::format("line {}", line_of(xml, parsed.offset)),
           fmt::format("not valid XML: {}", parsed.description()));
    return strings;
  }
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "strings") {
    report("/", fmt::format("the root element is <{}>, not <strings>", root.name()));
    return strings;
  }
  strings.language_ = root.attribute("language").value();
  int index = 0;
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    // Counts elements of any name from 1, so the place agrees with an XPath position.
    ++index;
    std::string place =
        fmt::format("/strings/*[{}] (line {})", index, line_of(xml, node.offset_debug()));
    if (std::string_view(node.name()) != "string") {
      report(place, fmt::format("unknown element <{}>", node.name()));
      continue;
    }
    std::string id = node.attribute("id").value();
    if (id.empty()) {
      report(place, "a <string> without an id");
      continue;
    }
    // emplace leaves an existing entry alone, so the first text of a repeated id stays.
    if (!strings.texts_.emplace(id, node.text().get()).second)
      report(place, fmt::format("text id \"{}\" appears twice", id));
  }
  return strings;
}

const std::string* Strings::find(std::string_view id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace platform::ui
