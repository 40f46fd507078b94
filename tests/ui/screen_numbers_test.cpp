// Numbers as the player reads them on the screen: whole coins, units that are not times, and
// timers as a clock shows them.

#include "ui/screen_numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the texts that the formatters make from money, quantities and durations, each through a
// table of inputs with what the player should read. The functions take a number and return a
// string, so no engine or screen is needed. The money cases give every amount to both coins() and
// price(), whose results differ in how they round.
struct MoneyCase {
  double amount;
  const char* coins;
  const char* price;
};

// Money owned is cut down and a price is rounded up, so the screen never makes something look
// affordable when it is not: 1234 reads 1.23K as coins but 1.24K as a price. Negative amounts and
// NaN read as 0.
TEST(ScreenNumbers, MoneyIsWholeCoinsThenThreeDigitsAndAUnit) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  for (const MoneyCase& c : {
           MoneyCase{0, "0", "0"},
           {-5, "0", "0"},
           {nan, "0", "0"},
           {600.67, "600", "601"},
           {999.5, "999", "1K"},  // a price just under a thousand rounds up into the unit
           {1'000, "1K", "1K"},
           {1'234, "1.23K", "1.24K"},
           {12'345, "12.3K", "12.4K"},
           {144'670, "144K", "145K"},
           {999'999, "999K", "1M"},
           {4'000'000, "4M", "4M"},
           {1'500'000'000, "1.5B", "1.5B"},
           {2.5e12, "2.5T", "2.5T"},
           {7e15, "7Qa", "7Qa"},
       }) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(screen_numbers::coins(c.amount), c.coins);
    EXPECT_EQ(screen_numbers::price(c.amount), c.price);
  }
}

// Two decimals at most, cut and not rounded: 1.256 gives 1.25. From a thousand on the units take
// over.
TEST(ScreenNumbers, QuantitiesKeepTheirFractionBelowAThousand) {
  struct Case {
    double amount;
    const char* shown;
  };
  for (const Case& c : {Case{0, "0"}, {2.5, "2.5"}, {1.256, "1.25"}, {40, "40"},
                        {999.99, "999.99"}, {1'500, "1.5K"}}) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(screen_numbers::quantity(c.amount), c.shown);
  }
}

// Dc stands for 1e33 and no unit follows it, so 5e36 becomes 5000 of them.
TEST(ScreenNumbers, PastTheLastUnitTheNumberGrowsInFrontOfIt) {
  EXPECT_EQ(screen_numbers::coins(5e36), "5000Dc");
}

TEST(ScreenNumbers, DurationsReadAsAClock) {
  struct Case {
    double seconds;
    const char* shown;
  };
  for (const Case& c : {Case{0, "0:00"}, {-3, "0:00"}, {0.2, "0:01"}, {7, "0:07"},
                        {59.5, "1:00"}, {298, "4:58"}, {600, "10:00"}, {3723, "1:02:03"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(screen_numbers::duration(c.seconds), c.shown);
  }
}

}  // namespace
