// The text of a preference copy: a member that is not text of at most 64 KiB costs only
// itself; only a text that is no object of members at all cannot be read.

#include "platform/engine/preference_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::engine::kMaxPreferenceValueBytes;
using platform::engine::read_preference_text;

// These tests feed raw text to read_preference_text and check its three results: the values, the
// members dropped with a reason for each, and an error when there are no values at all. Damage
// inside one member must end up in dropped, and damage to the object around the members in error.
// The last test sends values through write_preference_text and back. The record here is a sound
// member whose value is itself JSON in escaped form, so reading it also tests unescaping.
const std::string kRecord = R"("moppnlgd":"{\"金币\":1e15}")";

// nested(2) gives [[1]]; the brackets always balance, so the value is deep but well formed.
std::string nested(int depth) {
  return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST(PreferenceText, AMemberThatIsNotTextCostsOnlyItself) {
  struct Case {
    const char* name;
    std::string value;  // the text of "settings.music"
    const char* why;
  };
  // A bad value must still be passed over to its end, however deep it is or even if it is no JSON.
  // The long text is 70 << 10 = 71680 bytes, over the limit of 65536.
  const Case cases[] = {
      {"a number", "1", "it holds a number, not text"},
      {"an object", "{}", "it holds an object, not text"},
      {"null", "null", "it holds null, not text"},
      {"true", "true", "it holds true or false, not text"},
      {"a list", R"([1,"x",{"a":[]}])", "it holds a list, not text"},
      {"nested ten thousand deep", nested(10'000), "it holds a list, not text"},
      {"a number beyond a double", "1e999", "it holds a number, not text"},
      {"a word that is no JSON", "on", "it holds no JSON value, not text"},
      {"text of 70 KiB", "\"" + std::string(70 << 10, 'x') + "\"",
       "its text is 71680 bytes, more than 65536"},
      {"a bad escape", R"("\q")", "its text is not valid (a bad escape or UTF-8)"},
      {"bytes that are not UTF-8", "\"\xff\xfe\"", "its text is not valid (a bad escape or UTF-8)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad member stands between two good ones, so losing the place after it would cost
    // "settings.sound" as well.
    const auto read = read_preference_text("{" + kRecord + ",\"settings.music\":" + c.value +
                                           ", \"settings.sound\":\"off\"}");
    ASSERT_TRUE(read.values) << read.error;
    // The value stays text: 1e15 inside it is not read as a number or written in another form.
    EXPECT_EQ(read.values->at("moppnlgd"), R"({"金币":1e15})");
    EXPECT_EQ(read.values->at("settings.sound"), "off");
    EXPECT_FALSE(read.values->contains("settings.music"));
    ASSERT_EQ(read.dropped.size(), 1u);
    EXPECT_EQ(read.dropped[0].first, "settings.music");
    EXPECT_EQ(read.dropped[0].second, c.why);
  }
}

TEST(PreferenceText, TextOfTheLimitIsKeptAndAKeyBeyondItIsLeftOut) {
  // Exactly the limit is kept, and one byte more, as in the key below, is refused.
  const std::string longest(kMaxPreferenceValueBytes, 'x');
  const std::string long_key(kMaxPreferenceValueBytes + 1, 'k');
  const auto read =
      read_preference_text("{\"a\":\"" + longest + "\",\"" + long_key + "\":\"v\",\"b\":\"\"}");
  ASSERT_TRUE(read.values) << read.error;
  EXPECT_EQ(read.values->at("a"), longest);
  // An empty text is a value like any other, not a missing one.
  EXPECT_EQ(read.values->at("b"), "");
  ASSERT_EQ(read.dropped.size(), 1u);
  // The name is cut to 60 characters in the report, while the reason still gives its full length.
  EXPECT_EQ(read.dropped[0].first, std::string(60, 'k') + "...");
  EXPECT_EQ(read.dropped[0].second, "its name is 65537 bytes, more than 65536");
}

TEST(PreferenceText, OnlyATextThatIsNoObjectOfMembersCannotBeRead) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // The first case cuts the record after 20 bytes, which falls inside its quoted value and partway
  // through the second Chinese character.
  const Case cases[] = {
      {"torn in a value", "{" + kRecord.substr(0, 20), "a value that does not close at byte"},
      {"torn after a member", "{\"a\":\"b\",", "a member without a quoted name"},
      {"torn inside a list", "{\"a\":[1,2", "a value that does not close"},
      {"no object", "[\"a\"]", "no object at byte 0"},
      {"empty", "", "no object"},
      {"a name without a value", "{\"a\"}", "a member without a value"},
      {"two members without a comma", "{\"a\":\"b\" \"c\":\"d\"}", "no comma or closing brace"},
      {"more after the object", "{} {}", "more text after the object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = read_preference_text(c.text);
    EXPECT_FALSE(read.values);
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
  }
  // An object without members is readable: the values are present but empty, unlike the empty text
  // above, which is an error.
  const auto empty = read_preference_text(" {\n} ");
  ASSERT_TRUE(empty.values);
  EXPECT_TRUE(empty.values->empty());
}

TEST(PreferenceText, WhatIsWrittenReadsBackTheSame) {
  // Quotes, backslashes, a tab, a line break and an empty key each need the writer and the reader
  // to agree on escaping.
  const platform::engine::PreferenceValues values = {
      {"moppnlgd", R"({"金币":300.0,"a\"b":"\\"})"}, {"", ""}, {"tab\tkey", "line\nbreak"}};
  const auto read = read_preference_text(platform::engine::write_preference_text(values));
  ASSERT_TRUE(read.values) << read.error;
  EXPECT_EQ(*read.values, values);
  EXPECT_TRUE(read.dropped.empty());
}

}  // namespace
