#pragma once
// The languages the game speaks: each one's code, its strings file and its own name for itself
// (what the settings panel shows), and which one a run speaks: the command line's, else the one
// the player chose, else the first of the system's or the browser's languages that the game
// speaks, else English.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace world {

struct Language {
  std::string_view code;          // a BCP 47 tag: "en", "zh-Hans"
  std::string_view strings_file;  // resource path of its strings file
  std::string_view name;          // in the language itself
};

// English first: every other language falls back to its words.
std::span<const Language> languages();
const Language& english();
const Language* find_language(std::string_view code);

// The preference that keeps the player's choice.
inline constexpr std::string_view kLanguagePreference = "settings.language";

// The game's language for one locale name or language tag ("zh_CN.UTF-8", "zh-Hant-TW",
// "en-GB", "C"), none when the game does not speak it. Every Chinese locale reads Simplified
// Chinese, the only Chinese the game has.
const Language* language_for_locale(std::string_view locale);

// The user's languages, most wanted first, as the environment names them: LANGUAGE's list,
// then LC_ALL, LC_MESSAGES and LANG (the page sets LANGUAGE from the browser's languages).
std::vector<std::string> environment_locales();

const Language& choose_language(std::optional<std::string_view> asked,
                                std::optional<std::string_view> chosen,
                                const std::vector<std::string>& locales);

}  // namespace world
