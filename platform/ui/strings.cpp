/*
 * Reads a strings XML into two maps, texts by id and phrases by shape, and looks words up in them.
 * Parsing turns away phrase sources whose numbers are not written the way shape_of writes them,
 * because translate finds a phrase only by running shape_of on the incoming text and looking up
 * the exact result. The numbers taken out on the way in go back wherever the found words have a
 * placeholder. A translation is compared with the English by id and by the set of "{...}" fields
 * in the words.
 */
#include "platform/ui/strings.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <pugixml.hpp>

namespace platform::ui {

static bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Numbers only as the placeholders {0}, {1}, ... in order, as shape_of writes them.
static bool is_shape(std::string_view source) {
  // The number the next placeholder must carry: "{0} of {1}" passes, "{1} of {0}" fails at its
  // first brace, and "Wave 3" fails on the bare digit, which shape_of would have turned into {0}.
  int next = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '{') {
      const std::string expected = fmt::format("{{{}}}", next);
      if (source.substr(i, expected.size()) != expected) return false;
      // Lands on the closing brace, so the loop's own step goes past it and the digits inside are
      // not taken for bare ones.
      i += expected.size() - 1;
      ++next;
    } else if (is_digit(source[i])) {
      return false;
    }
  }
  return true;
}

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
    // Counts elements only, from 1, as an XPath position does, so a comment between entries does
    // not shift the reported place.
    ++index;
    std::string place =
        fmt::format("/strings/*[{}] (line {})", index, line_of(xml, node.offset_debug()));
    if (std::string_view(node.name()) == "phrase") {
      std::string source = node.attribute("source").value();
      if (source.empty()) {
        report(place, "a <phrase> without a source");
        continue;
      }
      if (!is_shape(source)) {
        report(place, fmt::format("phrase source \"{}\" is not a shape: its numbers are written "
                                  "{{0}}, {{1}}, ... in order",
                                  source));
        continue;
      }
      // The first entry for a shape stays and a later one is dropped. The source has been handed
      // to emplace by then, so the message reads the attribute again.
      if (!strings.phrases_.emplace(std::move(source), node.text().get()).second)
        report(place, fmt::format("phrase \"{}\" appears twice", node.attribute("source").value()));
      continue;
    }
    if (std::string_view(node.name()) != "string") {
      report(place, fmt::format("unknown element <{}>", node.name()));
      continue;
    }
    std::string id = node.attribute("id").value();
    if (id.empty()) {
      report(place, "a <string> without an id");
      continue;
    }
    // The id is copied in, not moved, because the message still needs it.
    if (!strings.texts_.emplace(id, node.text().get()).second)
      report(place, fmt::format("text id \"{}\" appears twice", id));
  }
  return strings;
}

const std::string* Strings::find(std::string_view id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

// An id that is already here keeps its words, even empty ones. Phrases are not taken over.
std::vector<std::string> Strings::fill_from(const Strings& fallback) {
  std::vector<std::string> filled;
  for (const auto& [id, text] : fallback.texts_)
    if (texts_.emplace(id, text).second) filled.push_back(id);
  return filled;
}

std::string Strings::shape_of(std::string_view text, std::vector<std::string>* numbers) {
  std::string shape;
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!is_digit(text[i])) {
      shape += text[i++];
      continue;
    }
    const std::size_t start = i;
    // A '.' or ',' belongs to the number only with a digit right after it: "1,234.5s" becomes
    // "{0}s" with the number "1,234.5", while "Level 3." becomes "Level {0}." and keeps its full
    // stop.
    while (i < text.size() && (is_digit(text[i]) || ((text[i] == '.' || text[i] == ',') &&
                                                     i + 1 < text.size() && is_digit(text[i + 1]))))
      ++i;
    // Appended without clearing, so entry n matches {n} only when the caller's vector starts
    // empty.
    if (numbers) numbers->emplace_back(text.substr(start, i - start));
    shape += fmt::format("{{{}}}", count++);
  }
  return shape;
}

// For a phrase with source "{0} of {1}" and words "{1}: {0}", the text "3 of 10" gives "10: 3".
// The words may reorder, repeat or leave out numbers.
std::optional<std::string> Strings::translate(std::string_view source) const {
  std::vector<std::string> numbers;
  const auto it = phrases_.find(shape_of(source, &numbers));
  if (it == phrases_.end()) return std::nullopt;
  // The words keep their own placeholders; an unknown one is left as it stands.
  std::string out;
  const std::string& words = it->second;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == '{') {
      const std::size_t close = words.find('}', i);
      std::size_t n = 0;
      // Without a closing brace this stays empty, which makes all_digits false, and the brace is
      // copied like any other character.
      const auto digits = close == std::string::npos
                              ? std::string_view()
                              : std::string_view(words).substr(i + 1, close - i - 1);
      bool all_digits = !digits.empty();
      for (char c : digits) {
        all_digits = all_digits && is_digit(c);
        if (all_digits) n = n * 10 + std::size_t(c - '0');
      }
      if (all_digits && n < numbers.size()) {
        out += numbers[n];
        i = close;
        continue;
      }
    }
    out += words[i];
  }
  return out;
}

std::vector<std::string> fields_of(std::string_view text) {
  std::vector<std::string> fields;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // No closing brace after this opening one means none after a later one either, so the search
    // can stop.
    if (close == std::string_view::npos) break;
    std::string field(text.substr(open, close - open + 1));
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
      fields.push_back(std::move(field));
  }
  return fields;
}

// Sorting lets a translation change the word order: "{1} of {0}" and "{0}/{1}" both give "{0}
// {1}". A field used twice on one side only is no difference either.
static std::string sorted_fields(std::string_view text) {
  auto fields = fields_of(text);
  std::sort(fields.begin(), fields.end());
  return fmt::format("{}", fmt::join(fields, " "));
}

// Compare before calling fill_from on the translation: ids filled in from the English would no
// longer show up as missing.
Problems translation_problems(const Strings& english, const Strings& translation,
                              std::string_view file) {
  Problems problems;
  auto report = [&](std::string place, std::string message) {
    problems.push_back({std::string(file), std::move(place), std::move(message)});
  };
  for (const auto& [id, words] : english.texts()) {
    const std::string* translated = translation.find(id);
    if (!translated)
      report(fmt::format("text id \"{}\"", id), "missing: the English is shown");
    else if (sorted_fields(words) != sorted_fields(*translated))
      report(fmt::format("text id \"{}\"", id),
             fmt::format("fields \"{}\" where the English has \"{}\"", sorted_fields(*translated),
                         sorted_fields(words)));
  }
  for (const auto& [id, words] : translation.texts())
    if (!english.find(id)) report(fmt::format("text id \"{}\"", id), "not in the English words");
  // A phrase carries its source as its key, so it is checked against that and not against the
  // English file's phrases.
  for (const auto& [source, words] : translation.phrases())
    if (sorted_fields(source) != sorted_fields(words))
      report(fmt::format("phrase \"{}\"", source),
             fmt::format("fields \"{}\" where its source has \"{}\"", sorted_fields(words),
                         sorted_fields(source)));
  return problems;
}

}  // namespace platform::ui
