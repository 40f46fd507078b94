#pragma once
// The strings file: the interface's texts by text id, in one language, and the translations of
// texts that come to the screen in English from elsewhere (the tables, the map's signs, the
// game's lower layers), by their shape: the text with each number taken out as {0}, {1}, ...
// Its XML form:
//   <strings language="en">
//     <string id="start.enter">Tap to Play</string>
//     <phrase source="Harvest time {0}s">Harvest time {0}s</phrase>
//   </strings>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/problem.hpp"

namespace platform::ui {

class Strings {
 public:
  // Reads the XML text; every problem is reported with the file and the place, and the
  // entries that could be read are kept.
  static Strings parse(std::string_view xml, std::string_view file, Problems& problems);

  using Texts = std::map<std::string, std::string, std::less<>>;

  const std::string* find(std::string_view id) const;
  std::size_t size() const { return texts_.size(); }
  const std::string& language() const { return language_; }
  const Texts& texts() const { return texts_; }
  // Phrases by shape.
  const Texts& phrases() const { return phrases_; }

  // Takes the words of every id this file lacks from `fallback`, and gives those ids.
  std::vector<std::string> fill_from(const Strings& fallback);

  // The text in this language, its numbers put back where the phrase has them; none when no
  // phrase has its shape.
  std::optional<std::string> translate(std::string_view source) const;

  // The text with each number (digits, and digits joined by '.' or ',') replaced by {0}, {1},
  // ... in order; the numbers, when asked for.
  static std::string shape_of(std::string_view text, std::vector<std::string>* numbers = nullptr);

 private:
  std::string language_;
  Texts texts_;
  Texts phrases_;
};

// What a translation lacks or has beyond the English words, as problems of its `file`: ids
// the English has and it lacks, ids the English lacks, and words or phrases whose "{...}"
// fields differ from what they translate.
Problems translation_problems(const Strings& english, const Strings& translation,
                              std::string_view file);

// The "{...}" fields of a text, in order of first appearance, each once.
std::vector<std::string> fields_of(std::string_view text);

}  // namespace platform::ui
