#include "platform/android/java_string.hpp"

#include <gtest/gtest.h>

#include "platform/android/java_vm.hpp"

using namespace std::string_literals;
using platform::android::from_java;
using platform::android::java_env;
using platform::android::to_java;
using platform::android::utf16_to_utf8;
using platform::android::utf8_to_utf16;

namespace {

struct Utf8Case {
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf8ToUtf16, DecodesEveryLengthAndReplacesMalformedBytes) {
  const Utf8Case cases[] = {
      {"", u""},
      {"a\0b"s, u"a\0b"s},
      {"é巧", u"\u00E9\u5DE7"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},              // outside the BMP: a surrogate pair
      {"\xC3", u"\xFFFD"},                                // cut short
      {"\xC3(", u"\xFFFD("},                              // not followed by a continuation byte
      {"\xC0\x80", u"\xFFFD\xFFFD"},                      // NUL as modified UTF-8 writes it
      {"\xED\xA0\xBD", u"\xFFFD\xFFFD\xFFFD"},            // a surrogate on its own
      {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // past U+10FFFF
      {"\xFF!", u"\xFFFD!"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_to_utf16(c.utf8), c.utf16) << c.utf8;
}

TEST(Utf16ToUtf8, EncodesPairsAndReplacesLoneSurrogates) {
  const Utf8Case cases[] = {
      {"a\0b"s, u"a\0b"s},
      {"é巧\xF0\x9F\x98\x80", u"\u00E9\u5DE7\xD83D\xDE00"},
      {"\xEF\xBF\xBD"
       "a",
       u"\xD83D"
       "a"},
      {"a\xEF\xBF\xBD", u"a\xDE00"},
      {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf16_to_utf8(c.utf16), c.utf8) << c.utf8;
}

TEST(JavaString, CrossesAsUtf16SoNulAndNonBmpSurvive) {
  JNIEnv* env = java_env();
  const std::string text = "a\0b\xF0\x9F\x8D\xAB巧"s;  // a, NUL, b, a bar of chocolate, 巧
  auto java = to_java(env, text);
  EXPECT_EQ(env->GetStringLength(java.get()), 6);  // the bar is two UTF-16 units
  EXPECT_EQ(from_java(env, java.get()), text);
  EXPECT_EQ(from_java(env, nullptr), "");
}

}  // namespace
