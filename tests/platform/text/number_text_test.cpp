// Numbers read and written without floating-point <charconv> must give exactly what the
// standard library gives where it has them: the stored record and the tables depend on it.

#include "platform/text/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using platform::text::parse_number;
using platform::text::shortest_text;

namespace {

template <class T>
std::string standard_text(T value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

TEST(NumberText, ReadsWhatFromCharsReadsAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"0", true, 0.0},   {"-0.5", true, -0.5}, {"1e3", true, 1000.0}, {"2.5E-3", true, 0.0025},
      {".5", true, 0.5},  {"5.", true, 5.0},    {"0.1", true, 0.1},    {"", false, 0},
      {"+1", false, 0},   {" 1", false, 0},     {"1 ", false, 0},      {"1e", false, 0},
      {"0x10", false, 0}, {"abc", false, 0},    {"1.2.3", false, 0},   {"inf", false, 0},
      {"nan", false, 0},  {"1e999", false, 0},  {"-1e999", false, 0},  {"-", false, 0},
  };
  for (const Case& c : cases) {
    double value = 42.0;
    EXPECT_EQ(parse_number(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 42.0) << c.text;
  }
  float single = 0;
  ASSERT_TRUE(parse_number("0.1", single));
  EXPECT_EQ(single, 0.1f);
  EXPECT_FALSE(parse_number("1e39", single));  // beyond a float's range
}

// Every 4099th bit pattern of a float: all exponents, many mantissas, both signs.
TEST(NumberText, WritesAFloatAsToCharsDoes) {
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(shortest_text(value), standard_text(value));
  }
  // Whole numbers whose shortest digits end in zeros are written exactly, as the nearer of
  // two texts of one length; and the longest and shortest ones.
  for (float value : {33584488.0f, 12345678848.0f, 1e10f, 0.1f, 1e-5f, -0.0f, 300.0f,
                      std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()})
    EXPECT_EQ(shortest_text(value), standard_text(value));
}

TEST(NumberText, ReadsEveryDoubleTextAsFromCharsDoes) {
  for (std::uint64_t bits = 1; bits < 0x7ff0000000000000u; bits += 0x00000abcdef12345u) {
    const double value = std::bit_cast<double>(bits);
    const std::string text = standard_text(value);
    double ours = 0;
    ASSERT_TRUE(parse_number(text, ours)) << text;
    ASSERT_EQ(ours, value) << text;
  }
}

}  // namespace
