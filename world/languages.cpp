/*
 * Keeps a constant table of languages and picks one entry from it. choose_language tries exact
 * codes through find_language, then locale names through language_for_locale, and ends at
 * english(), so it has a result for every input. The references and pointers handed out lead into
 * the table and stay valid for the whole run.
 */
#include "world/languages.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace world {

namespace {

// english() returns the front entry, so English has to stay first.
constexpr std::array kLanguages = {
    Language{"en", "Data/语言_英文", "English"},
    Language{"zh-Hans", "Data/语言_简体中文", "简体中文"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

std::span<const Language> languages() {
  return kLanguages;
}

const Language& english() {
  return kLanguages.front();
}

const Language* find_language(std::string_view code) {
  for (const Language& l : kLanguages)
    if (l.code == code) return &l;
  return nullptr;
}

const Language* language_for_locale(std::string_view locale) {
  // "zh_CN.UTF-8@euro" and "zh-CN" both name the language "zh".
  const std::string tag = lower(locale.substr(0, locale.find_first_of(".@")));
  // "zh_TW.Big5" becomes "zh_tw" and then "zh"; "C" becomes "c", which matches neither language
  // and gives null.
  const std::string primary = tag.substr(0, tag.find_first_of("-_"));
  if (primary == "zh") return find_language("zh-Hans");
  if (primary == "en") return &english();
  return nullptr;
}

std::vector<std::string> environment_locales() {
  std::vector<std::string> found;
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      // Empty pieces are skipped: "zh_CN::en" yields "zh_CN" and "en".
      if (colon != 0) found.emplace_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) found.emplace_back(value);
  return found;
}

const Language& choose_language(std::optional<std::string_view> asked,
                                std::optional<std::string_view> chosen,
                                const std::vector<std::string>& locales) {
  // A code that is absent or not in the table falls through to the next source. The match is
  // exact, so "zh-hans" does not find "zh-Hans".
  for (const auto& code : {asked, chosen})
    if (code)
      if (const Language* l = find_language(*code)) return *l;
  for (const std::string& locale : locales)
    if (const Language* l = language_for_locale(locale)) return *l;
  return english();
}

}  // namespace world
