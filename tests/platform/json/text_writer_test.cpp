// The pieces of text a writer appends itself must be what dump() writes for the same value:
// the stored record is written that way, and its bytes may not change.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/json/json.hpp"

namespace json = platform::json;

namespace {

// The value goes into Json with its own type, so a double, an integer, a bool and a string are
// each compared with dump's text for that kind. The leading "x" makes an appender that clears its
// target fail too.
template <class T, class Append>
void expect_as_dumped(const T& value, Append append) {
  std::string out = "x";  // appended to, never replaced
  append(out, value);
  EXPECT_EQ(out, "x" + json::dump(json::Json(value)));
}

TEST(JsonTextWriter, NumbersAreWrittenAsDumpWritesThem) {
  // The text is compared, not the number: -0.0 equals 0.0 as a double, but its sign has to show.
  // double(0.1f) carries the float's rounding, 0.10000000149011612, and needs far more digits than
  // 0.1.
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            0.1,
                            double(0.1f),
                            json::widen_shortest(0.1f),
                            98765.4321,
                            -12.5,
                            1e15,
                            1e16,
                            1e21,
                            1.5e-5,
                            0.0001,
                            123456789012345678.0,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (double d : doubles) expect_as_dumped(d, json::append_double);
  // The smallest int64_t has no positive counterpart, so a writer that negates first and then
  // prints digits would overflow on it.
  const std::int64_t integers[] = {0, 7, -1, 2147483647, std::numeric_limits<std::int64_t>::min()};
  for (std::int64_t i : integers) expect_as_dumped(i, json::append_integer);
  for (bool b : {true, false}) expect_as_dumped(b, json::append_bool);
}

TEST(JsonTextWriter, ANumberThatIsNotFiniteIsNull) {
  std::string out;
  json::append_double(out, std::numeric_limits<double>::quiet_NaN());
  json::append_double(out, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(out, "nullnull");
}

TEST(JsonTextWriter, StringsAreEscapedAndRepairedAsDumpDoesThem) {
  // The last five are not valid UTF-8, and whatever dump puts in their place is expected byte for
  // byte. A hex escape takes in every hex digit after it, so the space after \xAB must stay:
  // "\xABa" would be read as one escape.
  const std::string strings[] = {
      "",
      "种植区",
      "plain words",
      "a \"quote\" and a \\ back",
      "tab\tnew line\n\x01\x1f\b\f\r",
      R"({"科技数据":{"种植区":{"等级":1}},"金币文本":"1.5k"})",
      "\x7f stays",
      "\xF0\x9F\x8D\xAB a four-byte one",
      "cut short \xE7\xA7",
      "stray \x80 continuation",
      "overlong \xC0\xAF",
      "surrogate \xED\xA0\x80",
      "past the last code point \xF4\x90\x80\x80",
  };
  for (const std::string& s : strings) expect_as_dumped(s, json::append_string);
}

}  // namespace
