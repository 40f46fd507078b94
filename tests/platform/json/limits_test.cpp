// The limits checked before outside JSON is parsed: depth, string length and the count of
// values, each reported at its line and column, and nothing else taken for one of them.

#include "platform/json/limits.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::json::check_limits;
using platform::json::Limits;

namespace {

TEST(JsonLimits, EachLimitIsReportedWhereTheTextPassesIt) {
  const Limits small{.depth = 3, .string_bytes = 5, .values = 8};
  struct Case {
    const char* name;
    std::string text;
    const char* report;  // empty: within the limits
  };
  const Case cases[] = {
      {"within", R"({"a": [1, {"b": "12345"}]})", ""},
      {"too deep", "[\n  [[[1]]]]", "line 2 column 5: values nested deeper than 3 levels"},
      {"brackets in strings are text", R"(["[[[[", "{{{{"])", ""},
      {"an escaped quote ends no string", R"(["ab\"[[[["])", "line 1 column 2: a string longer"},
      {"a long member name", R"({"abcdef": 1})", "line 1 column 2: a string longer than 5 bytes"},
      {"too many values", "[1, 2, 3, 4, 5, 6, 7, 8]", "line 1 column 23: more than 8 values"},
      {"members count", R"({"a":1,"b":2,"c":3,"d":4})", "line 1 column 24: more than 8 values"},
      {"nesting closed again", "[[[1]],[[2]]]", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto report = check_limits(c.text, small);
    if (!*c.report) {
      EXPECT_FALSE(report) << *report;
    } else {
      ASSERT_TRUE(report);
      EXPECT_EQ(report->rfind(c.report, 0), 0u) << *report;
    }
  }
}

TEST(JsonLimits, AThousandsDeepTextIsRefusedAtItsLimitNotWalked) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const auto report = check_limits(deep, {});
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, "line 1 column 65: values nested deeper than 64 levels");
}

}  // namespace
