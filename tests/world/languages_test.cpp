// Which language a run speaks: the command line's, the player's choice, the system's, English.

#include "world/languages.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using world::choose_language;
using world::language_for_locale;

TEST(Languages, LocalesNameTheLanguagesTheGameSpeaks) {
  struct Case {
    const char* locale;
    const char* code;  // nullptr: not spoken
  };
  // The last row shows that starting with "zh" is not enough: the language part must match whole,
  // in either case, while any region, script or encoding after it is ignored.
  const Case cases[] = {
      {"zh_CN.UTF-8", "zh-Hans"}, {"zh-TW", "zh-Hans"},
      {"zh-Hant-HK", "zh-Hans"},  {"ZH", "zh-Hans"},
      {"en_GB.UTF-8", "en"},      {"en-US", "en"},
      {"fr_FR.UTF-8", nullptr},   {"C", nullptr},
      {"POSIX", nullptr},         {"", nullptr},
      {"zhx", nullptr},
  };
  for (const Case& c : cases) {
    const world::Language* found = language_for_locale(c.locale);
    // A missing language ends the test here, because the next check dereferences the pointer.
    if (c.code) {
      ASSERT_NE(found, nullptr) << c.locale;
      EXPECT_EQ(found->code, c.code) << c.locale;
    } else {
      EXPECT_EQ(found, nullptr) << c.locale;
    }
  }
}

TEST(Languages, TheCommandLineThenTheChoiceThenTheSystemThenEnglish) {
  struct Case {
    std::optional<std::string_view> asked, chosen;
    std::vector<std::string> locales;
    std::string_view code;
  };
  // In the first two rows the sources disagree, so a wrong order of precedence gives the wrong
  // code: "en" can only come from the command line, then "zh-Hans" only from the choice.
  const Case cases[] = {
      {"en", "zh-Hans", {"zh_CN"}, "en"},
      {std::nullopt, "zh-Hans", {"en_US"}, "zh-Hans"},
      {std::nullopt, std::nullopt, {"fr_FR", "zh_CN", "en"}, "zh-Hans"},  // the first spoken
      {std::nullopt, std::nullopt, {"fr_FR"}, "en"},
      {std::nullopt, std::nullopt, {}, "en"},
      // A choice a later version stored, or a damaged one, is passed over.
      {std::nullopt, "tlh", {"zh-CN"}, "zh-Hans"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(choose_language(c.asked, c.chosen, c.locales).code, c.code)
        << (c.chosen ? *c.chosen : "(no choice)");
}

TEST(Languages, TheEnvironmentsLanguagesInTheirOrder) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  // The environment belongs to the whole process, so later tests would see these changes. Values
  // are copied, since setenv may invalidate what getenv returned, and nullopt keeps unset apart
  // from empty.
  std::vector<Saved> saved;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  // LANGUAGE is split at its colons and the empty entry dropped; the unset LC_ALL adds nothing.
  setenv("LANGUAGE", "fr:zh-CN::en", 1);
  unsetenv("LC_ALL");
  setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
  // A failure here does not return, so the variables are still restored below.
  EXPECT_EQ(world::environment_locales(),
            (std::vector<std::string>{"fr", "zh-CN", "en", "de_DE.UTF-8", "C.UTF-8"}));
  for (const Saved& s : saved)
    if (s.value)
      setenv(s.name, s.value->c_str(), 1);
    else
      unsetenv(s.name);
}

}  // namespace
